#pragma once

#include <memory>

#include "libs/service/MainService.hpp"
#include "platform/log/Logger.hpp"

class Client;

namespace libs::utils {

class Guid;
class LoginUtil;
class ServerPushUtil;
class VerUtil;

// The login check at the end of the start-up road: the version check ("GetVerC"), then the automatic login
// from the stored login or the build's login page. It runs once in the life of the process.
class AuthCheck {
  public:
    AuthCheck(Client& client, const VerUtil& version, LoginUtil& login, ServerPushUtil& push, Guid& guid);

    // Sends "GetVerC"; the decision follows the reply. True at once.
    bool loginCheck();
    // The login check, the first time only (the notice page's first close, or the road without a page).
    void loginCheckOnce();
    bool isAuthCheckTrue() const { return pending_; }

  private:
    void versionReceived(const libs::service::ServiceValue& reply);
    void showUpdateDialog();
    void decideLogin();
    void makeAppId();

    Client& client_;
    const VerUtil& version_;
    LoginUtil& login_;
    ServerPushUtil& push_;
    Guid& guid_;
    libs::service::MainService service_;
    bool pending_ = true;
    platform::Logger log_{"AuthCheck"};
};

// Opens the event-notice page of the build; a build whose store has no page goes on to the login check.
class CheckOutCheckUtil {
  public:
    CheckOutCheckUtil(Client& client, AuthCheck& authCheck) : client_(client), authCheck_(authCheck) {}

    void check();

  private:
    Client& client_;
    AuthCheck& authCheck_;
};

}  // namespace libs::utils
