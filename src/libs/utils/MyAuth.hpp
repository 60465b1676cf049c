#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/log/Logger.hpp"
#include "platform/store/Files.hpp"

namespace libs::utils {

// The login kept on the device between runs, as one JSON object in the documents file "vkt_auth.txt". Keys
// the client does not know are kept and written back. Absent (or null) keys read as absent; setting a key to
// absent removes it. Setters change the record in memory only; `save` replaces the file at once, readable by
// the owner only. Nothing of the record is ever logged, and it has no place for a password.
class MyAuth {
  public:
    static constexpr std::string_view kFileName = "vkt_auth.txt";

    // Reads the file once. A missing or empty file gives an empty record; text that is not a JSON object
    // gives the template (which holds no values) and the file is left as it is until the next save.
    MyAuth(platform::Files files, const nlohmann::json& authTemplate);

    // The record the file holds now: empty for a missing or empty file, null for text that is not an object.
    nlohmann::json getInfo() const;
    const nlohmann::json& data() const { return data_; }

    std::optional<std::string> GUID() const { return text("GUID"); }
    std::optional<std::string> AUTHTOKEN() const { return text("AUTHTOKEN"); }
    std::optional<std::string> APPID() const { return text("APPID"); }
    std::optional<std::string> USERID() const { return text("USERID"); }
    std::optional<std::string> TALPOID() const { return text("TALPOID"); }
    std::optional<std::string> TALPOACCESSTOKEN() const { return text("TALPOACCESSTOKEN"); }
    // Game-server id (decimal text) to the name of the player's character there; absent unless an object.
    std::optional<nlohmann::json> USERLIST() const;
    std::optional<int64_t> SELECTSERVERID() const { return integer("SELECTSERVERID"); }
    std::optional<int64_t> serverNotificationVer() const { return integer("serverNotificationVer"); }

    void setGUID(std::optional<std::string> value) { set("GUID", std::move(value)); }
    void setAUTHTOKEN(std::optional<std::string> value) { set("AUTHTOKEN", std::move(value)); }
    void setAPPID(std::optional<std::string> value) { set("APPID", std::move(value)); }
    void setUSERID(std::optional<std::string> value) { set("USERID", std::move(value)); }
    void setTALPOID(std::optional<std::string> value) { set("TALPOID", std::move(value)); }
    void setTALPOACCESSTOKEN(std::optional<std::string> value) { set("TALPOACCESSTOKEN", std::move(value)); }
    void setUSERLIST(std::optional<nlohmann::json> value);
    void setSELECTSERVERID(std::optional<int64_t> value) { set("SELECTSERVERID", value); }
    void setServerNotificationVer(std::optional<int64_t> value) { set("serverNotificationVer", value); }
    void setAUTH(std::optional<std::string> guid, std::optional<std::string> token);

    // Writes the whole record over the file; false (with a log line) when it cannot be written.
    bool save() const;

    // Removes the stored login (character list, account guid and token, user id, messenger id and token) and
    // saves. The install id, the server last entered and the last server notice shown stay.
    bool clearStoredLogin();

  private:
    std::optional<std::string> text(const char* key) const;
    std::optional<int64_t> integer(const char* key) const;
    template <class T>
    void set(const char* key, std::optional<T> value) {
        if (value)
            data_[key] = std::move(*value);
        else
            data_.erase(key);
    }

    platform::Files files_;
    nlohmann::json data_ = nlohmann::json::object();
    platform::Logger log_{"MyAuth"};
};

}  // namespace libs::utils
