/*
 * Start-up and system events meet here: the constructor prepares the device and subscribes to key,
 * notification and memory-warning events, and `run` then opens the first scene. The handlers reach
 * the rest of the client through hooks and the scene manager, so an unset hook is simply skipped.
 */
#include "Main.hpp"

#include "Client.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/loop/EventLoop.hpp"

Main::Main(Client& client) : client_(client) {
    platform::DeviceInfo& device = client_.platform.device;
    device.setConsoleUnbuffered(true);
    device.setStatusBarHidden(true);
    device.setIdleTimerDisabled(true);
    if (device.isSimulator()) client_.application.constant.LOGIN_OPTION = 1;
    auto& system = client_.platform.loop.system();
    listeners_[0] = system.onKey([this](const platform::KeyEvent& event) { return onKey(event); });
    listeners_[1] = system.onNotification([this](const nlohmann::json& custom) { onNotification(custom); });
    listeners_[2] = system.onMemoryWarning([this] { onMemoryWarning(); });
    isIOS_ = device.platformName() == "iPhone OS";
}

Main::~Main() {
    // The listeners capture `this`, so they must be gone before the object is.
    for (const int id : listeners_) client_.platform.loop.system().remove(id);
}

bool Main::onKey(const platform::KeyEvent& event) {
    // Acting on release alone makes one press ask to exit once; the down phase returns false like
    // any other key.
    if (event.keyName != "back" || event.phase != platform::KeyPhase::Up) return false;
    callHook(client_.hooks.doExit);
    return true;
}

void Main::onNotification(const nlohmann::json& custom) {
    log_.debug("---------- notificationListener() ----------");
    // The type checks come first because `get<std::string>()` throws on a value that is not a
    // string. The cancel hook below runs even without a scene.
    if (custom.is_object() && custom.contains("scene") && custom["scene"].is_string())
        client_.platform.loop.scenes().gotoScene(custom["scene"].get<std::string>());
    callHook(client_.hooks.notificationCancel);
}

void Main::onMemoryWarning() {
    platform::DeviceInfo& device = client_.platform.device;
    log_.debug("memory warning received!");
    log_.debug("memory in use",
               {{"scriptKB", device.scriptMemoryKilobytes()}, {"textureBytes", device.textureMemoryBytes()}});
    device.collectGarbage();
    log_.debug("memory in use",
               {{"scriptKB", device.scriptMemoryKilobytes()}, {"textureBytes", device.textureMemoryBytes()}});
}

void Main::run() {
    log_.info("Game Start....");
    // Set before the hook and the first scene, so both already see the login server as the base.
    client_.application.server.url = client_.application.server.loginserver;
    callHook(client_.hooks.cpiCheck);
    client_.platform.loop.scenes().gotoScene(client_.platform.device.isSimulator() ? "ui.Login" : "ui.Logo");
}
