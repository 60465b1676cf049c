#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "libs/utils/LoginUtil.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/log/Logger.hpp"
#include "platform/scene/Scene.hpp"

class Client;

namespace ui {

// The messenger login button of the intro picture, in content coordinates: the button's place on a reference
// screen chosen by the output's aspect ratio, as fractions of the whole output (letterbox margins included)
// mapped onto the content area of size `logical` centred in it.
platform::Rect talpoLoginButton(platform::Size outputPixels, platform::Size logical);

// The Talpo messenger login: the messenger's SDK logs the player in, its local user gives the messenger id,
// and "LoginVX" is sent with that id and the access token. A cover hides the scene while the SDK works.
class LoginTalpo : public platform::Scene, public libs::utils::LoginPage {
  public:
    static constexpr const char* kSceneName = libs::utils::kLoginTalpoScene;
    static constexpr const char* kIntro = "res/publisher/talpointro.png";
    static constexpr const char* kCover = "res/image/ui/loginbg.jpg";
    static constexpr double kButtonRadius = 16;

    // `outputPixels` gives the size of the whole output in pixels.
    LoginTalpo(Client& client, libs::utils::LoginUtil& loginUtil,
               std::function<platform::Size()> outputPixels)
        : client_(client), loginUtil_(loginUtil), outputPixels_(std::move(outputPixels)) {}

    void create(platform::Group& view, const platform::SceneParams& params) override;
    void willEnter(platform::Group& view, const platform::SceneParams& params) override;
    void enter(platform::Group& view, const platform::SceneParams& params) override;
    void enterAgain() override;

    // The SDK's answers.
    void proTalpoLogin(const nlohmann::json& resultCode, const std::string& accessToken,
                       const std::string& refreshToken);
    void proTalpoLocalUser(const std::string& result);

    bool acceptsTaps() const { return accepting_; }
    bool coverUp() const;
    platform::Shape* loginArea() const { return loginArea_.get(); }

  private:
    void tapLogin();
    void setCover(bool up);
    void ready();
    void showFailure();
    void resetOnEntry();

    Client& client_;
    libs::utils::LoginUtil& loginUtil_;
    std::function<platform::Size()> outputPixels_;
    platform::Ref<platform::Shape> loginArea_;
    platform::Ref<platform::Image> cover_;
    bool accepting_ = true;
    std::string accessToken_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    platform::Logger log_{"LoginTalpo"};
};

}  // namespace ui
