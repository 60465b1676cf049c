#pragma once

#include <nlohmann/json.hpp>

#include "platform/bridge/DesktopNativeBridge.hpp"
#include "platform/messenger/DesktopMessenger.hpp"
#include "platform/native/DesktopNativeUi.hpp"
#include "platform/notify/DesktopLocalNotifications.hpp"
#include "platform/purchase/DesktopPurchaseService.hpp"

namespace platform {

// The desktop stand-ins of the phone's native services, configured from the developer settings:
// {"purchase": "complete" | "cancel" | "fail", "messenger": {...}, "bridge": {"puid", "account"}}.
struct DesktopServices {
    DesktopServices(EventLoop& loop, FontLibrary& fonts, const nlohmann::json& settings);

    DesktopNativeUi nativeUi;
    DesktopLocalNotifications notifications;
    DesktopPurchaseService purchases;
    DesktopMessenger messenger;
    DesktopNativeBridge bridge;
};

}  // namespace platform
