/*
 * Answers platform-dependent questions by asking the native bridge, and falls back to an empty
 * text on iOS or without a bridge.
 */
#include "libs/utils/DeviceUtil.hpp"

#include "libs/enum/Platform.hpp"
#include "platform/bridge/NativeBridge.hpp"
#include "platform/device/DeviceInfo.hpp"

namespace libs::utils {

bool DeviceUtil::isiPhoneOS() const {
    return device_.platformName() == libs::enum_::Platform::IOS;
}

std::string DeviceUtil::getPUID() const {
    // The null test must come before the bridge is dereferenced below.
    if (isiPhoneOS() || !nativeCode_) return "";
    return nativeCode_->getPUID();
}

std::string DeviceUtil::getGoogleEmail() const {
    if (isiPhoneOS() || !nativeCode_) return "";
    return nativeCode_->getAccount();
}

}  // namespace libs::utils
