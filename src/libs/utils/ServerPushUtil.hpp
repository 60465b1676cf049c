#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/log/Logger.hpp"

namespace platform {
class DeviceInfo;
class NativeBridge;
}  // namespace platform

namespace libs::utils {

class PushNotice;

// The receipt of push messages, which only the native bridge on Android delivers: each message scrolls
// through the notice ticker `passes` times (PUSH_MSG_RECOVER), after what is running and queued.
class ServerPushUtil {
  public:
    ServerPushUtil(const platform::DeviceInfo& device, platform::NativeBridge* nativeCode, PushNotice& ticker,
                   int passes);

    // Registers the receipt with the bridge; nothing on iOS, on the simulator or without a bridge.
    void receiveMsg();
    // One message the bridge received; the result is not used.
    void pushReceiveMsg(const nlohmann::json& result, const std::string& message);
    // The device's push registration id: empty on iOS or without a bridge.
    std::string getPushId() const;

  private:
    bool bridgeDelivers() const;

    const platform::DeviceInfo& device_;
    platform::NativeBridge* nativeCode_;
    PushNotice& ticker_;
    int passes_;
    platform::Logger log_{"ServerPushUtil"};
};

}  // namespace libs::utils
