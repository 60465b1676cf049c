#pragma once

#include "platform/log/Logger.hpp"

namespace platform {
class DeviceInfo;
class NativeBridge;
}  // namespace platform
namespace libs::utils {
class MyLink;
}
namespace ui::var {
class TolvarPlatformInfo;
}

namespace ui::popup {

// Opens the page the platform record asks for: in the native bridge's own web view on Android, in the
// platform page scene on iOS and wherever there is no bridge.
class NativeWebView {
  public:
    NativeWebView(const var::TolvarPlatformInfo& info, const platform::DeviceInfo& device,
                  platform::NativeBridge* nativeCode, libs::utils::MyLink& myLink)
        : info_(info), device_(device), nativeCode_(nativeCode), myLink_(myLink) {}

    void webView();

  private:
    const var::TolvarPlatformInfo& info_;
    const platform::DeviceInfo& device_;
    platform::NativeBridge* nativeCode_;
    libs::utils::MyLink& myLink_;
    platform::Logger log_{"NativeWebView"};
};

}  // namespace ui::popup
