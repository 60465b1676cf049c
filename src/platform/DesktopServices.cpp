/*
 * Builds the desktop services from one settings object and gives two of them a file in the store
 * directory. The bridge is constructed after the native UI, notifications and messenger because it
 * is handed all three, so the member order in the struct matters. The settings must be a JSON
 * object, since value() throws on other types.
 */
#include "platform/DesktopServices.hpp"

#include "platform/loop/EventLoop.hpp"

namespace platform {

namespace {

DesktopPurchaseOutcome purchaseOutcome(const nlohmann::json& settings) {
    const auto it = settings.find("purchase");
    // A missing, non-string or unrecognised setting counts as Complete.
    if (it == settings.end() || !it->is_string()) return DesktopPurchaseOutcome::Complete;
    return parseDesktopPurchaseOutcome(it->get<std::string>()).value_or(DesktopPurchaseOutcome::Complete);
}

std::filesystem::path fileIn(const std::filesystem::path& dir, const char* name) {
    // An empty directory must stay an empty path; joining it would give a bare file name, relative
    // to the working directory.
    return dir.empty() ? std::filesystem::path() : dir / name;
}

DesktopBridgeConfig bridgeConfig(const nlohmann::json& settings, const std::filesystem::path& storeDir) {
    DesktopBridgeConfig config;
    config.paymentsFile = fileIn(storeDir, DesktopServices::kBridgePaymentsFile);
    const nlohmann::json bridge = settings.value("bridge", nlohmann::json::object());
    // Anything but an object is skipped, as value() would throw on it, and the config keeps its
    // defaults.
    if (bridge.is_object()) {
        config.puid = bridge.value("puid", config.puid);
        config.account = bridge.value("account", config.account);
    }
    config.purchaseOutcome = purchaseOutcome(settings);
    return config;
}

}  // namespace

DesktopServices::DesktopServices(EventLoop& loop, FontLibrary& fonts, const nlohmann::json& settings,
                                 const std::filesystem::path& storeDir)
    : nativeUi(loop, fonts),
      notifications(loop),
      purchases(loop, purchaseOutcome(settings), fileIn(storeDir, kStoreTransactionsFile)),
      messenger(loop,
                DesktopMessengerConfig::fromJson(settings.value("messenger", nlohmann::json::object()))),
      bridge(loop, bridgeConfig(settings, storeDir), nativeUi, notifications, messenger) {
    loop.painter().setChecking(settings.value("checkFrames", false));
    if (settings.value("outlineHitAreas", false))
        hitAreaOutlines =
            HitAreaOutlines::create(loop.stage().root(), nativeUi.layer(), loop.frameListeners());
}

}  // namespace platform
