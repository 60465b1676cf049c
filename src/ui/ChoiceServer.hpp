#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/enum/svParam.hpp"
#include "libs/service/MainService.hpp"
#include "platform/display/Image.hpp"
#include "platform/log/Logger.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Transitions.hpp"
#include "ui/EnterGame.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/popup/PlayAgree.hpp"

class Client;

namespace ui {

// The choice of the game server after the account login: the server list with each server's load, the
// player's character name on the selected one, the start into the game, logout and the deletion of the
// account on every server.
class ChoiceServer : public platform::Scene {
  public:
    static constexpr const char* kSceneName = "ui.ChoiceServer";
    static constexpr const char* kBackground = "res/image/ui/sever_select_bg.jpg";
    static constexpr const char* kPanel = "res/image/ui/common/town_creat_bg.png";
    static constexpr const char* kTitleBar = "res/image/ui/popup/pop_title.png";
    static constexpr const char* kButtonOff = "res/image/ui/button/sever_select_btn_off.png";
    static constexpr const char* kButtonOn = "res/image/ui/button/sever_select_btn_on.png";
    static constexpr const char* kFlag = "res/image/ui/icon/sever_flag.png";
    static constexpr const char* kLastPlayedBanner = "깃발이 표시된 서버에서 마지막으로 플레이 하셨습니다.";
    static constexpr const char* kChooseBanner = "서버를 선택해 주세요.";
    static constexpr double kServerWidth = 202, kServerHeight = 72, kServerGap = 16;
    static constexpr std::size_t kServersPerRow = 3;
    static constexpr double kListHeight = 220;
    static constexpr int64_t kBannerHoldMs = 3000, kBannerFadeMs = 500;

    // One server's button.
    struct ServerButton {
        std::size_t entry = 0;  // index in the server list
        std::shared_ptr<platform::Group> group;
        std::shared_ptr<platform::Image> off, on;
    };

    ChoiceServer(Client& client, ChosenServer& chosen);

    void create(platform::Group& view, const platform::SceneParams& params) override;
    void willEnter(platform::Group& view, const platform::SceneParams& params) override;
    void enter(platform::Group& view, const platform::SceneParams& params) override;
    void exit(platform::Group& view) override;
    void destroy(platform::Group& view) override;

    // The screen's logout: "LogoutVX", then the login torn down and the login page.
    void logOut();

    const std::vector<ServerButton>& serverButtons() const { return buttons_; }
    control::MyButton* startButton() const { return start_.get(); }
    control::MyButton* logoutButton() const { return logout_.get(); }
    control::MyButton* deleteButton() const { return secede_.get(); }
    const cls::utils::Label* nameLabel() const { return name_.get(); }
    const cls::utils::Label* banner() const { return banner_.get(); }
    bool startEnabled() const { return startEnabled_; }
    std::optional<std::size_t> selected() const { return selected_; }

  private:
    void requestList();
    void listReceived(const libs::service::ServiceValue& reply);
    void draw(const nlohmann::json& list);
    void addServerButton(const nlohmann::json& entry, std::size_t index, std::size_t place, bool flagged);
    void addButtons();
    void select(std::size_t place);
    void nameReceived(std::size_t place, const nlohmann::json& reply);
    void showSelection(std::size_t place);
    void setStartEnabled(bool enabled);
    void tapStart();
    void loginChecked(const libs::service::ServiceValue& reply);
    void userReceived(const nlohmann::json& reply);
    void loadFailed(const std::optional<int>& code);
    void askDeleteEverywhere();
    std::shared_ptr<platform::Group> deletionQuestion(const char* key, double wrap) const;
    void cycleBanner();

    Client& client_;
    ChosenServer& chosen_;
    libs::service::MainService service_;
    EnterGame enterGame_;
    libs::enum_::svParam scroll_;
    platform::Group* view_ = nullptr;
    std::vector<ServerButton> buttons_;
    std::shared_ptr<control::MyButton> start_, logout_, secede_;
    std::shared_ptr<cls::utils::Label> name_, banner_;
    std::shared_ptr<popup::PlayAgree> agree_;
    std::optional<std::size_t> selected_;
    bool startEnabled_ = true;
    // From the tap on Start until its reply failed: one entry at a time, so the server list takes no tap.
    bool starting_ = false;
    bool showingLastPlayed_ = true;
    platform::TransitionHandle bannerFade_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    platform::Logger log_{"ChoiceServer"};
};

}  // namespace ui
