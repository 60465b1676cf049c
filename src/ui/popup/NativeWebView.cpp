/*
 * Hands the page over to the link navigation or to the native bridge; on the bridge path a missing
 * page address is logged and nothing opens.
 */
#include "ui/popup/NativeWebView.hpp"

#include "libs/enum/Platform.hpp"
#include "libs/utils/myLink.hpp"
#include "platform/bridge/NativeBridge.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/net/UrlEncoding.hpp"
#include "ui/var/TolvarPlatformInfo.hpp"

namespace ui::popup {

void NativeWebView::webView() {
    if (device_.platformName() == libs::enum_::Platform::IOS || !nativeCode_) {
        myLink_.goTolvarWebView();
        return;
    }
    const auto address = info_.pageAddress();
    if (!address) {
        log_.warn("no page address for the web view type", info_.webViewType);
        return;
    }
    log_.debug("bridge web view", platform::urlForLog(*address));
    // The result handler copies the logger, so it does not need this object when the result
    // arrives.
    nativeCode_->webView(
        *address, [log = log_](const nlohmann::json& result) { log.debug("web view result", result); });
}

}  // namespace ui::popup
