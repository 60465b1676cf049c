#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cls/utils/MyTimeLabel.hpp"
#include "libs/service/ServiceValue.hpp"
#include "platform/display/Image.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"

class Client;

namespace ui::popup {

// What tells the warehouse arrangement and the donation apart.
struct CooltimeActionSetup {
    const char* sceneName;
    const char* popupType;
    std::string titleType, titleKey;
    int slot = 0;           // CooltimeActType
    int gemEntry = 0;       // MagicGemType key of the gem reset
    int coinAct = 0;        // CoinAct of the gem reset
    std::string separator;  // between "TEXT_REMAIN_TIME" and the time left
    std::optional<cls::utils::Rgb> countdownColor;
    control::PopupScene::OpenSound openSound = control::PopupScene::OpenSound::OnEnter;
};

// A building's cool-time action screen: the action's texts, the slot's count gauge (out of 20), the time
// left, a gem reset while the action cannot run and the execute button once it can (the slot's cool-time
// over and the holdings of 30 gold, 10 lumber, 10 stone and 10 iron). The server decides; these checks only
// enable the buttons.
class CooltimeActionPopup : public control::PopupScene {
  public:
    static constexpr int kCountMax = 20;
    static constexpr double kGaugeWidth = 362;
    static constexpr double kGaugeHeight = 62;
    static constexpr double kShadeHeight = 34;
    static constexpr const char* kGaugeBack = "res/image/ui/common/time_gage_bg.png";
    static constexpr const char* kGaugeShade = "res/image/ui/common/time_gage_black.png";
    static constexpr const char* kTitlePlate = "res/image/ui/popup/pop_title_2.png";

    // The rule that enables the buttons: the slot ready and the holdings at hand.
    bool checkValidation();

    control::MyButton* executeButton() const { return execute_.get(); }
    control::MyButton* resetButton() const { return reset_.get(); }
    const cls::utils::MyTimeLabel* countdown() const { return countdown_.get(); }
    // The shade over the gauge's empty part; width 0 (hidden) for a full gauge.
    const platform::Image* gaugeShade() const { return shade_.get(); }

  protected:
    CooltimeActionPopup(Client& client, CooltimeActionSetup setup);

    // The texts of the upper panel, built once at (x + 24, y + 64) on.
    virtual void buildTexts(control::BasePopup& frame) = 0;
    // Brings the texts up to date with the selected building.
    virtual void updateTexts() {}
    // Sends the action (the screen is busy until its reply).
    virtual void execute() = 0;

    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) final;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) final;
    void stopRunning(control::BasePopup& frame) final;
    void goBack() final;

    Client& client() const { return client_; }
    // A text of the upper panel at that height from the frame's top.
    std::shared_ptr<cls::utils::Label> addPanelText(control::BasePopup& frame, const std::string& text,
                                                    double top) const;
    // Inert while a request is on its way.
    void setBusy(bool busy);
    // Shows the error text of a failed reply; true when it failed.
    bool failed(const libs::service::ServiceValue& value) const;

  private:
    // Texts, time left and gauge from the stored user record.
    void update();
    void onReset();
    int64_t timeLeft() const;

    Client& client_;
    CooltimeActionSetup setup_;
    std::shared_ptr<control::MyButton> execute_, reset_;
    std::shared_ptr<cls::utils::MyTimeLabel> countdown_;
    std::shared_ptr<platform::Image> shade_;
    platform::Point gauge_;
    bool busy_ = false;
};

}  // namespace ui::popup
