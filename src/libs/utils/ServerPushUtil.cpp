/*
 * Leads push messages from the native bridge to the notice ticker: receiveMsg registers a
 * callback, which passes each message through pushReceiveMsg into the ticker's queue. That
 * callback holds this object, so it must live as long as the bridge may deliver.
 */
#include "libs/utils/ServerPushUtil.hpp"

#include "libs/enum/Platform.hpp"
#include "libs/utils/PushNotice.hpp"
#include "platform/bridge/NativeBridge.hpp"
#include "platform/device/DeviceInfo.hpp"

namespace libs::utils {

ServerPushUtil::ServerPushUtil(const platform::DeviceInfo& device, platform::NativeBridge* nativeCode,
                               PushNotice& ticker, int passes)
    : device_(device), nativeCode_(nativeCode), ticker_(ticker), passes_(passes) {}

bool ServerPushUtil::bridgeDelivers() const {
    // The bridge pointer may be null, so it is tested before any use.
    return nativeCode_ && !device_.isSimulator() && device_.platformName() != libs::enum_::Platform::IOS;
}

void ServerPushUtil::receiveMsg() {
    if (!bridgeDelivers()) return;
    nativeCode_->receiveMsg([this](const nlohmann::json& result, const std::string& message) {
        pushReceiveMsg(result, message);
    });
}

void ServerPushUtil::pushReceiveMsg(const nlohmann::json& result, const std::string& message) {
    log_.debug("push message received", result);
    ticker_.push({message, passes_});
}

std::string ServerPushUtil::getPushId() const {
    // The simulator is not excluded here, unlike for the receipt.
    if (device_.platformName() == libs::enum_::Platform::IOS || !nativeCode_) return "";
    return nativeCode_->getRegistrationId();
}

}  // namespace libs::utils
