#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/log/Logger.hpp"
#include "platform/messenger/Messenger.hpp"

namespace platform {
class DeviceInfo;
class NativeBridge;
}  // namespace platform

namespace libs::utils {

// A messenger user id as its decimal text: a non-negative integer or a text of ASCII digits (at most 20);
// nothing for anything else. Only such texts name files or key the friend map.
std::optional<std::string> messengerUserIdText(const nlohmann::json& userId);
// The file name of a friend's profile picture ("<digits>.png"); nothing for an id that is not digits.
std::optional<std::string> profilePictureFileName(const nlohmann::json& userId);

// The one way of the client to the messenger. In the simulator every call does nothing; on iOS it goes to
// the messenger library; elsewhere to the native bridge's messenger, only in the messenger edition (store
// type 5) and when the bridge exists. Where nothing is called, no callback ever comes. Tokens and the local
// user's reply are never logged.
class TalpoUtil {
  public:
    // `library` is the messenger library (iOS) and `nativeCode` the native bridge (Android); either may be
    // null where it does not exist.
    TalpoUtil(const platform::DeviceInfo& device, int storeType, platform::Messenger* library,
              platform::NativeBridge* nativeCode);

    void talpoLogin(bool flag, platform::Messenger::LoginCallback callback);
    void talpoLogout(platform::Messenger::ResultCallback callback);
    void talpoUnregister(platform::Messenger::ResultCallback callback);
    void talpoLocalUser(platform::Messenger::TextCallback callback);
    void talpoFriend(platform::Messenger::TextCallback callback);
    void talpoSendMessage(const std::string& userId, const std::string& message,
                          platform::Messenger::SendCallback callback);
    void talpoPlusFriend();
    // True when the calls go somewhere, so their callbacks will come.
    bool reachable() const { return messenger() != nullptr; }

    // Messenger user id text to the friend's nickname; absent until setTalpoFriendMap first runs.
    const std::optional<std::map<std::string, std::string>>& talpoFriendMap() const { return friendMap_; }
    // Creates the map when absent and maps each entry's `user_id` to its `nickname` (a later entry of the
    // same id wins). Entries whose id is not a messenger user id are skipped with a log line.
    void setTalpoFriendMap(const nlohmann::json& entries);

  private:
    // Where the calls go now; null when nowhere.
    platform::Messenger* messenger() const;

    const platform::DeviceInfo& device_;
    platform::Messenger* library_;
    platform::NativeBridge* nativeCode_;
    bool messengerEdition_;
    std::optional<std::map<std::string, std::string>> friendMap_;
    platform::Logger log_{"TalpoUtil"};
};

}  // namespace libs::utils
