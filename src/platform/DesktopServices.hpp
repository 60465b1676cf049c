#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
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
// The stores keep what they took in files of their own in `storeDir` (none: in memory only).
struct DesktopServices {
    static constexpr const char* kBridgePaymentsFile = "desktop-bridge-payments.json";
    static constexpr const char* kStoreTransactionsFile = "desktop-store-transactions.json";

    DesktopServices(EventLoop& loop, FontLibrary& fonts, const nlohmann::json& settings,
                    const std::filesystem::path& storeDir = {});

    DesktopNativeUi nativeUi;
    DesktopLocalNotifications notifications;
    DesktopPurchaseService purchases;
    DesktopMessenger messenger;
    DesktopNativeBridge bridge;
    std::shared_ptr<HitAreaOutlines> hitAreaOutlines;  // empty unless the setting asks for them
};

}  // namespace platform
