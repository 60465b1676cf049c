#pragma once

#include <memory>
#include <optional>
#include <string>

#include "libs/service/MainService.hpp"
#include "libs/utils/LoginUtil.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/log/Logger.hpp"
#include "platform/native/TextInput.hpp"
#include "platform/scene/Scene.hpp"

class Client;

namespace ui {

// Where the parts of the account login scene lie, in screen content coordinates.
struct LoginLayout {
    platform::Rect background;
    platform::Rect panel;
    platform::Rect idField, passwordField;
    platform::Rect loginArea, signUpArea, findAccountArea;
};

LoginLayout loginLayout(bool iPad, bool iOS);

// The account login: user id and password in native fields over the publisher's login panel, links to the
// platform's sign-up and find-account pages, and the reset of the client whenever the scene is entered.
class Login : public platform::Scene, public libs::utils::LoginPage {
  public:
    static constexpr const char* kSceneName = libs::utils::kLoginScene;
    static constexpr const char* kBackground = "res/image/ui/loginbg.jpg";
    static constexpr const char* kPanel = "res/publisher/login.png";
    static constexpr double kFieldFontSize = 20;
    static constexpr int kNoCharacter = -2001;

    Login(Client& client, libs::utils::LoginUtil& loginUtil,
          std::optional<libs::utils::DevelopmentLogin> developmentLogin);

    void create(platform::Group& view, const platform::SceneParams& params) override;
    void willEnter(platform::Group& view, const platform::SceneParams& params) override;
    void enter(platform::Group& view, const platform::SceneParams& params) override;
    void exit(platform::Group& view) override;
    void destroy(platform::Group& view) override;
    void enterAgain() override;

    platform::TextInput* idField() const { return idField_.get(); }
    platform::TextInput* passwordField() const { return passwordField_.get(); }
    // Whether a tap on the login area would send a login now.
    bool acceptsLogin() const { return loginEnabled_ && !waiting_; }
    const LoginLayout& layout() const { return layout_; }

  private:
    std::shared_ptr<platform::Shape> hitArea(const platform::Rect& box, void (Login::*onTap)());
    std::shared_ptr<platform::TextInput> field(const platform::Rect& box, bool secure,
                                               const std::string& text);
    void edited(const platform::TextEditEvent& event);
    void checkLoginEnabled();
    void showFields(bool shown);
    void dismissKeyboard();
    void tapLogin();
    void tapSignUp();
    void tapFindAccount();
    void openPlatformPage(int requestType);
    void sendLogin(const std::string& id, const std::string& password);
    void sendLoginVX(const std::string& id, const std::string& password);
    void loginReceived(const nlohmann::json& reply);
    void loginVXReceived(const std::string& id, const nlohmann::json& reply);
    // While this scene is the current one: a reply that changes the scene acts only then.
    bool shown() const;
    void showError(const std::string& message);
    bool nativeFieldsWork() const;

    Client& client_;
    libs::utils::LoginUtil& loginUtil_;
    std::optional<libs::utils::DevelopmentLogin> developmentLogin_;
    libs::service::MainService service_;
    LoginLayout layout_;
    std::shared_ptr<platform::TextInput> idField_, passwordField_;
    bool loginEnabled_ = false;
    bool waiting_ = false;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    platform::Logger log_{"Login"};
};

}  // namespace ui
