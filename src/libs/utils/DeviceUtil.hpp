#pragma once

#include <string>

namespace platform {
class DeviceInfo;
class NativeBridge;
}  // namespace platform

namespace libs::utils {

// The device questions whose answer depends on the platform. `nativeCode` is the app's native bridge, null
// where there is none (iOS, the desktop simulator).
class DeviceUtil {
  public:
    DeviceUtil(const platform::DeviceInfo& device, platform::NativeBridge* nativeCode)
        : device_(device), nativeCode_(nativeCode) {}

    bool isiPhoneOS() const;
    // The device's PUID from the bridge; empty on iOS or without a bridge.
    std::string getPUID() const;
    // The device's store account name from the bridge; empty on iOS or without a bridge.
    std::string getGoogleEmail() const;

  private:
    const platform::DeviceInfo& device_;
    platform::NativeBridge* nativeCode_;
};

}  // namespace libs::utils
