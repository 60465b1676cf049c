#pragma once

#include <nlohmann/json.hpp>

class Client;

namespace libs::utils {

// Logs the messenger's result of a logout or an unlink; nothing waits for it.
void protalpoLogout(const nlohmann::json& result);

// Takes the client out of a login: no maps, no HUD, no other scenes, no schedule timer, no account guid or
// token and no stored login. The caller opens the login page afterwards.
class LogoutUtil {
  public:
    explicit LogoutUtil(Client& client) : client_(client) {}

    // After "LogoutVX": also logs out of the messenger.
    void logout();
    // After the account was deleted on this server: also clears every option box; the caller has unlinked the
    // messenger.
    void unregister();

  private:
    void removeGame();
    void forgetLogin();

    Client& client_;
};

}  // namespace libs::utils
