/*
 * Plays the messenger from configuration alone: login sets a flag from the configured result code,
 * and the friend, user and message calls check that flag before they build an answer. Each answer
 * is worked out at the time of the call and posted to the next frame as copies, so a later change
 * of the friend lists or of the login state does not alter a reply already on its way.
 */
#include "platform/messenger/DesktopMessenger.hpp"

#include <charconv>
#include <optional>

namespace platform {

namespace {

// A result code the way the SDK gives it: a number or a numeric text; anything else is no code.
std::optional<int64_t> codeOf(const nlohmann::json& value) {
    if (value.is_number_integer()) return value.get<int64_t>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    int64_t code = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    // `from_chars` takes no leading spaces or plus sign and stops at the first character that does
    // not fit, so the end must be the end of the text: "-2" gives -2, while "12a", "" and a number
    // too large for 64 bits give no code.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return code;
}

// Brings numeric and text ids to one form, so that 42 and "42" compare equal; an entry that is no
// object or has no usable id gives an empty text.
std::string userIdText(const nlohmann::json& entry) {
    const nlohmann::json id = entry.is_object() ? entry.value("user_id", nlohmann::json()) : nlohmann::json();
    if (id.is_number_integer()) return std::to_string(id.get<int64_t>());
    return id.is_string() ? id.get<std::string>() : std::string();
}

}  // namespace

DesktopMessengerConfig DesktopMessengerConfig::fromJson(const nlohmann::json& settings) {
    DesktopMessengerConfig config;
    if (!settings.is_object()) return config;
    // Kept in its given JSON form, so a configured "-2" reaches the login callback as text, not as
    // a number.
    if (auto it = settings.find("loginResult"); it != settings.end() && codeOf(*it)) config.loginResult = *it;
    if (auto it = settings.find("userId"); it != settings.end())
        if (const auto id = codeOf(*it)) config.userId = *id;
    if (auto it = settings.find("accessToken"); it != settings.end() && it->is_string())
        config.accessToken = it->get<std::string>();
    if (auto it = settings.find("refreshToken"); it != settings.end() && it->is_string())
        config.refreshToken = it->get<std::string>();
    if (auto it = settings.find("appFriends"); it != settings.end() && it->is_array())
        config.appFriends = *it;
    if (auto it = settings.find("otherFriends"); it != settings.end() && it->is_array())
        config.otherFriends = *it;
    return config;
}

DesktopMessenger::DesktopMessenger(EventLoop& loop, DesktopMessengerConfig config)
    : config_(std::move(config)), nextFrame_(loop) {}

void DesktopMessenger::talpoLogin(bool, LoginCallback callback) {
    const auto code = codeOf(config_.loginResult);
    // A result of -1 clears the flag, even one set by an earlier login, and the callback then gets
    // empty tokens.
    loggedIn_ = code && (*code == 0 || *code == -2);
    log_.info("messenger login", {{"loggedIn", loggedIn_}});
    const std::string access = loggedIn_ ? config_.accessToken : "";
    const std::string refresh = loggedIn_ ? config_.refreshToken : "";
    nextFrame_.post([callback = std::move(callback), result = config_.loginResult, access, refresh] {
        if (callback) callback(result, access, refresh);
    });
}

void DesktopMessenger::talpoLogout(ResultCallback callback) {
    loggedIn_ = false;
    log_.info("messenger logout");
    nextFrame_.post([callback = std::move(callback)] {
        if (callback) callback(0);
    });
}

void DesktopMessenger::talpoUnregister(ResultCallback callback) {
    loggedIn_ = false;
    log_.info("messenger account unlinked");
    nextFrame_.post([callback = std::move(callback)] {
        if (callback) callback(0);
    });
}

void DesktopMessenger::talpoLocalUser(TextCallback callback) {
    const std::string reply =
        loggedIn_ ? nlohmann::json{{"status", 0}, {"user_id", config_.userId}}.dump() : std::string("0");
    nextFrame_.post([callback = std::move(callback), reply] {
        if (callback) callback(reply);
    });
}

void DesktopMessenger::talpoFriend(TextCallback callback) {
    nlohmann::json reply = {{"status", -1}};
    // With 2 app friends and 3 others the count is 5; logged out, the reply holds nothing but
    // status -1.
    if (loggedIn_)
        reply = {{"status", 0},
                 {"friends_count", config_.appFriends.size() + config_.otherFriends.size()},
                 {"app_friends_info", config_.appFriends},
                 {"friends_info", config_.otherFriends}};
    nextFrame_.post([callback = std::move(callback), text = reply.dump()] {
        if (callback) callback(text);
    });
}

bool DesktopMessenger::isFriend(const std::string& userId) const {
    for (const auto* list : {&config_.appFriends, &config_.otherFriends})
        for (const auto& entry : *list)
            if (userIdText(entry) == userId) return true;
    return false;
}

void DesktopMessenger::talpoSendMessage(const std::string& userId, const std::string& message,
                                        SendCallback callback) {
    bool success = false;
    std::string answer = "not logged in";
    if (loggedIn_) {
        success = isFriend(userId);
        answer = success ? "sent" : "unknown friend";
    }
    // Refused messages are logged but not kept, so the list holds just those sent to a known
    // friend while logged in.
    if (success) sent_.push_back({userId, message});
    log_.debug("messenger message", {{"to", userId}, {"result", answer}});
    nextFrame_.post([callback = std::move(callback), success, answer] {
        if (callback) callback(success, answer);
    });
}

void DesktopMessenger::talpoPlusFriend() {
    ++plusFriendPages_;
    log_.info("messenger plus-friend page opened");
}

}  // namespace platform
