/*
 * Loads the stored login record into memory once, answers reads and changes from that copy, and
 * writes the whole copy back on save. getInfo reports how loading went through the kind of JSON it
 * returns, and the constructor picks the starting record from that. The setters leave the file
 * alone, while clearStoredLogin changes the record and saves it in one step.
 */
#include "libs/utils/MyAuth.hpp"
#include "platform/store/BoundedJson.hpp"

namespace libs::utils {

namespace {

using platform::DirectoryKind;

// The template's keys hold no values: keep only those that do.
nlohmann::json withoutNulls(const nlohmann::json& record) {
    nlohmann::json kept = nlohmann::json::object();
    if (!record.is_object()) return kept;
    for (const auto& [key, value] : record.items())
        if (!value.is_null()) kept[key] = value;
    return kept;
}

}  // namespace

MyAuth::MyAuth(platform::Files files, const nlohmann::json& authTemplate) : files_(std::move(files)) {
    nlohmann::json record = getInfo();
    // A missing file gives an empty object, which is kept as it is; the template is used only when
    // getInfo returned null for damaged text.
    data_ = record.is_object() ? std::move(record) : withoutNulls(authTemplate);
}

nlohmann::json MyAuth::getInfo() const {
    const std::string content = files_.read(DirectoryKind::Documents, kFileName).value_or("");
    if (content.empty()) return nlohmann::json::object();
    nlohmann::json record = platform::parseBoundedJson(content);
    if (record.is_object()) return record;
    // Kept aside, as a damaged option box is, so the next save does not destroy what may still be read by
    // hand.
    const std::string aside = std::string(kFileName) + ".damaged";
    files_.write(DirectoryKind::Documents, aside, content);
    log_.warn("the auth file is damaged (not a JSON object, or nested too deep); kept aside as " + aside +
              ", starting without a stored login");
    return nullptr;
}

std::optional<nlohmann::json> MyAuth::USERLIST() const {
    const auto it = data_.find("USERLIST");
    if (it == data_.end() || !it->is_object()) return std::nullopt;
    return *it;
}

void MyAuth::setUSERLIST(std::optional<nlohmann::json> value) {
    if (value && !value->is_object()) {
        log_.warn("a character list must be an object; removed instead");
        value.reset();
    }
    set("USERLIST", std::move(value));
}

void MyAuth::setAUTH(std::optional<std::string> guid, std::optional<std::string> token) {
    setGUID(std::move(guid));
    setAUTHTOKEN(std::move(token));
}

bool MyAuth::save() const {
    // By default dump throws on invalid UTF-8. The replace handler writes a substitute character
    // instead, so one bad byte in a value does not stop the save.
    if (files_.write(DirectoryKind::Documents, kFileName,
                     data_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)))
        return true;
    log_.error("the auth record was not saved");
    return false;
}

bool MyAuth::clearStoredLogin() {
    for (const char* key : {"USERLIST", "GUID", "AUTHTOKEN", "USERID", "TALPOID", "TALPOACCESSTOKEN"})
        data_.erase(key);
    return save();
}

std::optional<std::string> MyAuth::text(const char* key) const {
    const auto it = data_.find(key);
    if (it == data_.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<int64_t> MyAuth::integer(const char* key) const {
    const auto it = data_.find(key);
    // Only a JSON integer counts: 7 is read, while 7.0 and "7" read as absent.
    if (it == data_.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int64_t>();
}

}  // namespace libs::utils
