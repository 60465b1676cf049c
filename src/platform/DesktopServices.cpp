#include "platform/DesktopServices.hpp"

#include "platform/loop/EventLoop.hpp"

namespace platform {

namespace {

DesktopPurchaseOutcome purchaseOutcome(const nlohmann::json& settings) {
    const auto it = settings.find("purchase");
    if (it == settings.end() || !it->is_string()) return DesktopPurchaseOutcome::Complete;
    return parseDesktopPurchaseOutcome(it->get<std::string>()).value_or(DesktopPurchaseOutcome::Complete);
}

DesktopBridgeConfig bridgeConfig(const nlohmann::json& settings) {
    DesktopBridgeConfig config;
    const nlohmann::json bridge = settings.value("bridge", nlohmann::json::object());
    if (bridge.is_object()) {
        config.puid = bridge.value("puid", config.puid);
        config.account = bridge.value("account", config.account);
    }
    config.purchaseOutcome = purchaseOutcome(settings);
    return config;
}

}  // namespace

DesktopServices::DesktopServices(EventLoop& loop, FontLibrary& fonts, const nlohmann::json& settings)
    : nativeUi(loop, fonts),
      notifications(loop),
      purchases(loop, purchaseOutcome(settings)),
      messenger(loop,
                DesktopMessengerConfig::fromJson(settings.value("messenger", nlohmann::json::object()))),
      bridge(loop, bridgeConfig(settings), nativeUi, notifications, messenger) {
    loop.painter().setChecking(settings.value("checkFrames", false));
    if (settings.value("outlineHitAreas", false))
        hitAreaOutlines =
            HitAreaOutlines::create(loop.stage().root(), nativeUi.layer(), loop.frameListeners());
}

}  // namespace platform
