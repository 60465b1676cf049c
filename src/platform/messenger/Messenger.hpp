#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The messenger SDK, by the names of its calls. Answers come later, on the event loop, with the loose types
// the SDK gives: a result code may be a number or a numeric text, so codes are passed as JSON values.
class Messenger {
  public:
    using LoginCallback = std::function<void(const nlohmann::json& resultCode, const std::string& accessToken,
                                             const std::string& refreshToken)>;
    using ResultCallback = std::function<void(const nlohmann::json& result)>;
    using TextCallback = std::function<void(const std::string& text)>;
    using SendCallback = std::function<void(bool success, const std::string& message)>;

    virtual ~Messenger() = default;

    // Result code 0 or -2: logged in.
    virtual void talpoLogin(bool flag, LoginCallback callback) = 0;
    virtual void talpoLogout(ResultCallback callback) = 0;
    // Unlinks the game from the messenger account.
    virtual void talpoUnregister(ResultCallback callback) = 0;
    // "0" on failure, else the text of a JSON object with `status` (0 or more: success) and `user_id`.
    virtual void talpoLocalUser(TextCallback callback) = 0;
    // The text of a JSON object with `status` (0: success), `friends_count`, `app_friends_info` and
    // `friends_info`; each entry has `user_id`, `nickname`, `friend_nickname`, `profile_image_url`,
    // `message_blocked` and `hashed_talk_user_id`.
    virtual void talpoFriend(TextCallback callback) = 0;
    virtual void talpoSendMessage(const std::string& userId, const std::string& message,
                                  SendCallback callback) = 0;
    // Opens the game's page in the messenger; nothing answers.
    virtual void talpoPlusFriend() = 0;
};

}  // namespace platform
