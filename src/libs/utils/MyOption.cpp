/*
 * Keeps the player's options in a box that init opens by user id and fills with the defaults it
 * lacks. Until then reads answer from the defaults and set stores nothing. Scalar options go
 * through get and set, while tables are handed out by reference, changed in place and written by a
 * later set without a value.
 */
#include "libs/utils/MyOption.hpp"

#include "cls/utils/JsonRead.hpp"
#include "cls/utils/NumberText.hpp"
#include "config.hpp"
#include "ui/MasterData.hpp"

namespace libs::utils {

std::vector<std::pair<std::string, nlohmann::json>> MyOption::defaults() {
    const nlohmann::json common = config::defaultOptions();
    std::vector<std::pair<std::string, nlohmann::json>> list;
    for (const char* key : {"BGM", "SOUND", "PUSH", "CHAT", "LANG", "TUTORIAL", "HELP", "TALPOPLUS"})
        list.emplace_back(key, common.at(key));
    list.emplace_back("FRIENDBONUS", nlohmann::json::object());
    return list;
}

nlohmann::json MyOption::defaultOf(const std::string& key) {
    for (auto& [name, value] : defaults())
        if (name == key) return value;
    return nullptr;
}

void MyOption::init() {
    const nlohmann::json* id = cls::utils::jsonField(masterData_.User, "Id");
    const std::string userId = id ? cls::utils::scalarText(*id) : "";
    if (userId.empty()) {
        log_.error("no user record: the option box stays closed");
        return;
    }
    box_ = store_.load(userId);
    bool filled = false;
    // fillIn stands before the "or" on purpose: with filled first, short-circuiting would skip
    // every key after the first one added.
    for (const auto& [key, fallback] : defaults()) filled = fillIn(key, fallback) || filled;
    if (filled) box_->save();  // once for all the keys a new box lacks
    callHook(hooks_.myStreamSwitch, getBGM());
    callHook(hooks_.myEffectSwitch, getSOUND());
}

void MyOption::setting(const std::string& key, const nlohmann::json& fallback) {
    // fillIn returns true only with an open box, so box_ holds a value here.
    if (fillIn(key, fallback)) box_->save();
}

bool MyOption::fillIn(const std::string& key, const nlohmann::json& fallback) {
    if (!box_ || box_->contains(key)) return false;
    box_->set(key, fallback);
    return true;
}

nlohmann::json MyOption::get(const std::string& key) const {
    if (!box_) return defaultOf(key);
    const nlohmann::json* value = box_->find(key);
    // An open box that lacks the key gives null, not the default, and the switch getters then read
    // it as false.
    return value ? *value : nlohmann::json();
}

void MyOption::set(const std::string& key, std::optional<nlohmann::json> value) {
    if (!box_) {
        log_.warn("option set before the box is open: " + key);
        return;
    }
    if (value) box_->set(key, std::move(*value));
    box_->save();
}

int MyOption::getLANG() const {
    return cls::utils::asInt(get("LANG"), 1);
}

nlohmann::json& MyOption::table(const std::string& key) {
    if (!box_) {
        // One detached_ value serves all tables and is reset on each call, so changes made while
        // no box is open are lost and an earlier reference then shows the newly requested table.
        detached_ = defaultOf(key);
        return detached_;
    }
    // find gives a null pointer for an absent key, so the key is added before its result is
    // dereferenced.
    if (!box_->contains(key)) box_->set(key, nullptr);
    return *box_->find(key);
}

bool MyOption::playAgreeCheck(std::optional<bool> value) {
    platform::OptionBox box = store_.load(kAgreementBox);
    if (!box.contains(kAgreementKey)) {
        box.set(kAgreementKey, false);
        box.save();
    }
    if (value) {
        box.set(kAgreementKey, *value);
        box.save();
    }
    return *box.find(kAgreementKey) == true;
}

void MyOption::clear() {
    store_.clearAll();
    box_.reset();  // the open box must not write its old values back
}

}  // namespace libs::utils
