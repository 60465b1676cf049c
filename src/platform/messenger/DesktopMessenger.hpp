#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log/Logger.hpp"
#include "platform/messenger/Messenger.hpp"
#include "platform/native/NextFrame.hpp"

namespace platform {

class EventLoop;

// Who the desktop messenger says the player is, and who their friends are.
struct DesktopMessengerConfig {
    nlohmann::json loginResult = 0;  // what the login answers; 0 and -2 log in
    int64_t userId = 1000000000001;
    std::string accessToken = "desktop-access-token";
    std::string refreshToken = "desktop-refresh-token";
    nlohmann::json appFriends = nlohmann::json::array();    // friends who play the game
    nlohmann::json otherFriends = nlohmann::json::array();  // the others

    // Reads `loginResult`, `userId` (a number or its decimal text), `accessToken`, `refreshToken`,
    // `appFriends` and `otherFriends` (arrays of friend entries); absent or mistyped members keep the
    // default.
    static DesktopMessengerConfig fromJson(const nlohmann::json& settings);
};

// A messenger that answers from its configuration on the next frame, keeping whether the player is logged
// in. Tokens and the local user's reply are never logged.
class DesktopMessenger final : public Messenger {
  public:
    struct SentMessage {
        std::string userId;
        std::string message;
    };

    DesktopMessenger(EventLoop& loop, DesktopMessengerConfig config);

    void talpoLogin(bool flag, LoginCallback callback) override;
    void talpoLogout(ResultCallback callback) override;
    void talpoUnregister(ResultCallback callback) override;
    void talpoLocalUser(TextCallback callback) override;
    void talpoFriend(TextCallback callback) override;
    void talpoSendMessage(const std::string& userId, const std::string& message,
                          SendCallback callback) override;
    void talpoPlusFriend() override;

    // New friend lists, as the configuration's `appFriends` and `otherFriends` (tests and tours).
    void setFriends(nlohmann::json appFriends, nlohmann::json otherFriends) {
        config_.appFriends = std::move(appFriends);
        config_.otherFriends = std::move(otherFriends);
    }

    bool loggedIn() const { return loggedIn_; }
    const std::vector<SentMessage>& sentMessages() const { return sent_; }
    int plusFriendPagesOpened() const { return plusFriendPages_; }

  private:
    bool isFriend(const std::string& userId) const;

    DesktopMessengerConfig config_;
    Logger log_{"messenger"};
    bool loggedIn_ = false;
    std::vector<SentMessage> sent_;
    int plusFriendPages_ = 0;
    NextFrame nextFrame_;
};

}  // namespace platform
