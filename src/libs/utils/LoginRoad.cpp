/*
 * Builds the login modules and wires them together, handing earlier ones to later ones by
 * reference.
 */
#include "libs/utils/LoginRoad.hpp"

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"

namespace libs::utils {

// Members are built in the order the class declares them, whatever the order here. authCheck takes
// verUtil, loginUtil, serverPush and guid, and serverPush takes pushNotice, so those must stay
// declared before their users.
LoginRoad::LoginRoad(Client& client, std::optional<DevelopmentLogin> developmentLogin)
    : verUtil(platform::Files(client.platform.directories)),
      guid(client.random),
      loginUtil(client),
      pushNotice(client.platform.loop.stage(), client.platform.loop.transitions(), client.imageEx,
                 client.labels),
      serverPush(client.platform.device, client.platform.nativeCode, pushNotice,
                 client.application.constant.PUSH_MSG_RECOVER),
      authCheck(client, verUtil, loginUtil, serverPush, guid),
      checkOutCheck(client, authCheck),
      serverNotification(client.application, client.auth, pushNotice, client.platform.http,
                         client.platform.loop.timers()),
      developmentLogin(std::move(developmentLogin)) {}

}  // namespace libs::utils
