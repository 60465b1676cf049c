#pragma once

#include <array>
#include <memory>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/MainService.hpp"
#include "platform/display/Image.hpp"
#include "platform/log/Logger.hpp"
#include "platform/native/TextInput.hpp"
#include "platform/scene/Scene.hpp"
#include "ui/EnterGame.hpp"
#include "ui/control/MyButton.hpp"

class Client;

namespace ui {

// Character creation on the chosen game server: one of three races and a name, checked against the
// forbidden words, registered ("Register", then the new user record) and taken into the game.
class CreateAccount : public platform::Scene {
  public:
    static constexpr const char* kSceneName = "ui.CreateAccount";
    static constexpr const char* kBackground = "res/image/ui/sever_select_bg.jpg";
    static constexpr const char* kPanel = "res/image/ui/common/town_creat_bg.png";
    static constexpr const char* kTitlePlate = "res/image/ui/common/common_title.png";
    static constexpr const char* kSelectFrame = "res/image/ui/common/town_select.png";
    static constexpr const char* kTitle = "진영을 선택해주세요.";
    static constexpr double kPanelWidth = 488, kPanelHeight = 428;
    static constexpr double kIconSize = 104, kIconGap = 22;
    static constexpr int64_t kFrameMoveMs = 200;
    static constexpr const char* kForbiddenNameCode = "-1007";

    struct Race {
        const char* icon;
        const char* description;
    };
    static constexpr std::array<Race, 3> kRaces{
        {{"res/image/ui/common/town_icon_crusade.png", "TEXT_CRUSADE_DESC"},
         {"res/image/ui/common/town_icon_arab.png", "TEXT_ARAB_DESC"},
         {"res/image/ui/common/town_icon_china.png", "TEXT_CHINA_DESC"}}};

    CreateAccount(Client& client, ChosenServer& chosen);

    void create(platform::Group& view, const platform::SceneParams& params) override;
    void enter(platform::Group& view, const platform::SceneParams& params) override;
    void exit(platform::Group& view) override;
    void destroy(platform::Group& view) override;

    platform::TextInput* nameField() const { return field_.get(); }
    control::MyButton* confirmButton() const { return confirm_.get(); }
    control::MyButton* cancelButton() const { return cancel_.get(); }
    const platform::Image& raceIcon(std::size_t race) const { return *icons_.at(race); }
    const cls::utils::Label& description() const { return *description_; }
    int selectedRace() const { return race_; }
    bool confirmEnabled() const { return confirmEnabled_; }

  private:
    void selectRace(int race);
    void edited(const platform::TextEditEvent& event);
    void checkConfirm();
    void setConfirmEnabled(bool enabled);
    bool nativeFieldsWork() const;
    std::string typedName() const;
    void tapConfirm();
    void registered(const libs::service::ServiceValue& reply);
    // The error box; the native name field, which would float over it, hides until it is closed.
    // While this scene is the current one: a reply that changes the scene acts only then.
    bool shown() const;
    void showError(const std::string& message);
    void tapCancel();

    Client& client_;
    ChosenServer& chosen_;
    libs::service::MainService service_;
    EnterGame enterGame_;
    std::shared_ptr<platform::TextInput> field_;
    std::shared_ptr<control::MyButton> confirm_, cancel_;
    std::array<std::shared_ptr<platform::Image>, 3> icons_;
    std::shared_ptr<platform::Image> frame_;
    std::shared_ptr<cls::utils::Label> description_;
    int race_ = 0;
    bool confirmEnabled_ = false;
    bool waiting_ = false;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    platform::Logger log_{"CreateAccount"};
};

}  // namespace ui
