#pragma once

#include <optional>

#include "libs/utils/AuthCheck.hpp"
#include "libs/utils/Guid.hpp"
#include "libs/utils/LoginUtil.hpp"
#include "libs/utils/PushNotice.hpp"
#include "libs/utils/ServerNotificationUtil.hpp"
#include "libs/utils/ServerPushUtil.hpp"
#include "libs/utils/VerUtil.hpp"

class Client;

namespace libs::utils {

// The modules of the way into the game that live for the whole process: the client version, the install id
// maker, the login with its re-sends, the login check, the notice ticker with the server-notice poll and
// the push receipt. Made after everything else of the client it uses.
class LoginRoad {
  public:
    LoginRoad(Client& client, std::optional<DevelopmentLogin> developmentLogin);

    VerUtil verUtil;
    Guid guid;
    LoginUtil loginUtil;
    PushNotice pushNotice;
    ServerPushUtil serverPush;
    AuthCheck authCheck;
    CheckOutCheckUtil checkOutCheck;
    ServerNotificationUtil serverNotification;
    // The account the login scene starts filled with on the simulator.
    std::optional<DevelopmentLogin> developmentLogin;
};

}  // namespace libs::utils
