#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "libs/service/MainService.hpp"
#include "platform/log/Logger.hpp"

class Client;

namespace libs::utils {

class MyText;

inline constexpr const char* kLoginScene = "ui.Login";
inline constexpr const char* kLoginTalpoScene = "ui.LoginTalpo";

// The development account the login scene starts filled with on the simulator: the "developmentLogin"
// object ({"id", "password"}) of the build settings, which only the development settings hold.
struct DevelopmentLogin {
    std::string id;
    std::string password;
};

// Nothing when the settings hold no development account (or its values are not texts).
std::optional<DevelopmentLogin> developmentLoginFrom(const nlohmann::json& extra);

// The token block of "LoginVX": Base64 of "access_token=<token>&user_id=<user id>&client_id=<client id>".
std::string tokenBlock(const std::string& token, const std::string& userId, const std::string& clientId);

// The error text `login` shows for a refused login: the trimmed "ERROR_AUTH" description of the code, else
// the messenger-login failure text with the code, and the account guid when the reply carries one, each in
// parentheses.
std::string loginErrorText(const MyText& text, int code, const nlohmann::json& reply);

// The scene of the build's login page: the account login for platform codes 5 and 9 and on the simulator,
// the messenger login otherwise.
std::string loginPageScene(int platformCode, bool simulator);

// The code of a login reply: its numeric ECode, or, for a bare number, that number; nothing otherwise (also
// for a number out of the range of codes).
std::optional<int> replyCode(const nlohmann::json& reply);

// A login scene that can be entered again while it is the current one: a scene change to the current scene
// does nothing, so the login page is made ready again through this.
class LoginPage {
  public:
    virtual ~LoginPage() = default;
    virtual void enterAgain() = 0;
};

// The login of the account platform ("LoginVX") with its re-sends, the way back to the login page, and the
// reset of the client that every login scene makes on entry. One lives for the whole process.
class LoginUtil {
  public:
    // Sends in the life of the process for replies that do not decode: the first and six re-sends.
    static constexpr int kMaxSends = 7;

    explicit LoginUtil(Client& client);

    // Sends "LoginVX" with the user id, password and token (empty for the login scene); success opens the
    // server choice, anything else the login page (after an error box when `showDialogs`). One at a time.
    void login(const std::string& userId, const std::string& password, const std::string& token,
               bool showDialogs);
    // Opens the build's login page without a transition (entering it again when it is the current scene).
    void goLoginPage();
    // A login the server accepted: the account guid and token and the user id go to the platform record, and
    // the server choice opens.
    void acceptLogin(const std::string& userId, const nlohmann::json& reply);

    // What entering a login scene resets: the server base back to the login server, an empty user store with
    // one fresh schedule timer, new music and effect players, no maps and no HUD.
    void resetClient();
    // Removes every scene but the current one, at the next safe point: a scene entering must not remove the
    // scene it is leaving while the scene manager is still handing over.
    void removeOtherScenes();

    int resendCount() const { return resendCount_; }

  private:
    struct Arguments {
        std::string userId, password, token;
        bool showDialogs = false;
    };

    void send();
    void received(const libs::service::ServiceValue& reply);
    void fail(const std::string& message);

    Client& client_;
    libs::service::MainService service_;
    Arguments last_;
    int resendCount_ = 1;
    platform::Logger log_{"LoginUtil"};
};

}  // namespace libs::utils
