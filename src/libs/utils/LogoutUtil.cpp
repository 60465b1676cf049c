#include "libs/utils/LogoutUtil.hpp"

#include "Client.hpp"
#include "platform/log/Logger.hpp"
#include "platform/loop/EventLoop.hpp"

namespace libs::utils {

void protalpoLogout(const nlohmann::json& result) {
    static const platform::Logger log{"talpo"};
    log.info("messenger logout", result);
}

void LogoutUtil::removeGame() {
    callHook(client_.hooks.removeMaps);
    client_.masterData.leaveAccount();  // what is still on its way for this account is dropped
    // so the store's charges on their way are charged again at the next entry.
    client_.store.leaveGame();
    client_.storeProofs.leaveGame();
    client_.masterData.stopTimer();
    callHook(
        client_.hooks.removeHud);  // with the quest button's user-store callback, the menu and resource bar
}

void LogoutUtil::forgetLogin() {
    client_.platform.loop.scenes().removeAll();  // the current scene stays until the login page replaces it
    client_.platformInfo.clearAccountLogin();
    client_.auth.clearStoredLogin();
}

void LogoutUtil::logout() {
    removeGame();
    client_.talpo.talpoLogout(protalpoLogout);
    forgetLogin();
}

void LogoutUtil::unregister() {
    removeGame();
    client_.option.clear();
    forgetLogin();
}

}  // namespace libs::utils
