#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientHooks.hpp"
#include "platform/log/Logger.hpp"
#include "platform/store/OptionStore.hpp"

namespace ui {
class MasterData;
}

namespace libs::utils {

// The player's settings on the device: one option box per character, named by the user id, and the
// device-wide box "checkData" with the agreement flag. Every change is saved at once.
class MyOption {
  public:
    static constexpr const char* kAgreementBox = "checkData";
    static constexpr const char* kAgreementKey = "playAgree";

    MyOption(platform::OptionStore& store, const ui::MasterData& masterData, ClientHooks& hooks)
        : store_(store), masterData_(masterData), hooks_(hooks) {}

    // The option keys with their defaults, in the order they are registered.
    static std::vector<std::pair<std::string, nlohmann::json>> defaults();

    // Opens the box of the stored user's character, fills in the keys it lacks, and switches the music and
    // effect players by "BGM" and "SOUND".
    void init();
    // Stores the default under a key the open box lacks.
    void setting(const std::string& key, const nlohmann::json& fallback);
    bool isOpen() const { return box_.has_value(); }

    // The value under a key of the open box; before `init`, the key's default.
    nlohmann::json get(const std::string& key) const;
    // Stores and saves; without a value, saves the current one (a table changed in place).
    void set(const std::string& key, std::optional<nlohmann::json> value = std::nullopt);

    bool getBGM() const { return get("BGM") == true; }
    void setBGM(bool on) { set("BGM", on); }
    bool getSOUND() const { return get("SOUND") == true; }
    void setSOUND(bool on) { set("SOUND", on); }
    bool getPUSH() const { return get("PUSH") == true; }
    void setPUSH(bool on) { set("PUSH", on); }
    bool getCHAT() const { return get("CHAT") == true; }
    void setCHAT(bool on) { set("CHAT", on); }
    int getLANG() const;
    void setLANG(int language) { set("LANG", language); }
    nlohmann::json getTUTORIAL() const { return get("TUTORIAL"); }
    void setTUTORIAL(const nlohmann::json& value) { set("TUTORIAL", value); }
    // Flags "1" to "9", true while help video n - 1 has not been opened; changeable in place, then saved with
    // setHELP().
    nlohmann::json& getHELP() { return table("HELP"); }
    void setHELP(std::optional<nlohmann::json> value = std::nullopt) { set("HELP", std::move(value)); }
    bool getTALPOPLUS() const { return get("TALPOPLUS") == true; }
    void setTALPOPLUS(bool on) { set("TALPOPLUS", on); }
    // Per messenger friend id (as text): {tradeTime, inviteTime}; changeable in place like HELP.
    nlohmann::json& getFRIENDBONUS() { return table("FRIENDBONUS"); }
    void setFRIENDBONUS(std::optional<nlohmann::json> value = std::nullopt) {
        set("FRIENDBONUS", std::move(value));
    }

    // The agreement flag of the device, stored first as false; a given value is stored and saved.
    bool playAgreeCheck(std::optional<bool> value = std::nullopt);
    // Empties the whole store: every character's box and "checkData".
    void clear();

  private:
    // Sets the default under a key the open box lacks, unsaved; true when it did.
    bool fillIn(const std::string& key, const nlohmann::json& fallback);
    nlohmann::json& table(const std::string& key);
    static nlohmann::json defaultOf(const std::string& key);

    platform::OptionStore& store_;
    const ui::MasterData& masterData_;
    ClientHooks& hooks_;
    std::optional<platform::OptionBox> box_;
    nlohmann::json detached_;  // what the table accessors give while no box is open
    platform::Logger log_{"MyOption"};
};

}  // namespace libs::utils
