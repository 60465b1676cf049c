#pragma once

#include <nlohmann/json.hpp>

#include <memory>

#include "platform/bridge/DesktopNativeBridge.hpp"
#include "platform/input/HitAreaOutlines.hpp"
#include "platform/messenger/DesktopMessenger.hpp"
#include "platform/native/DesktopNativeUi.hpp"
#include "platform/notify/DesktopLocalNotifications.hpp"
#include "platform/purchase/DesktopPurchaseService.hpp"

namespace platform {

// The desktop stand-ins of the phone's native services, configured from the developer settings:
// {"purchase": "complete" | "cancel" | "fail" | "lost", "messenger": {...}, "bridge": {"puid", "account"},
//  "outlineHitAreas": true to outline the touchable areas that show nothing,
//  "checkFrames": true to draw each partial frame again in full and log where the pixels differ}.
struct DesktopServices {
    DesktopServices(EventLoop& loop, FontLibrary& fonts, const nlohmann::json& settings);

    DesktopNativeUi nativeUi;
    DesktopLocalNotifications notifications;
    DesktopPurchaseService purchases;
    DesktopMessenger messenger;
    DesktopNativeBridge bridge;
    std::shared_ptr<HitAreaOutlines> hitAreaOutlines;  // empty unless the setting asks for them
};

}  // namespace platform
