#pragma once

#include <array>
#include <memory>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/RebirthService.hpp"
#include "platform/display/Shapes.hpp"
#include "ui/control/HeroFace.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/popup/HeroLines.hpp"

class Client;

namespace ui::popup {

// The barracks' rebirth screen: the heroes at home in the portrait carousel, the selected hero's stats with
// their bonuses and the requirements of its next rebirth (level, honour points, at most seven rebirths).
// A rebirth is asked for, sent, flashes the screen white and opens the rebirth result panel, whose paid
// revert redraws this screen.
class HeroRebirth : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.HeroRebirth";
    static constexpr int kRebirthLimit = 7;
    static constexpr int kWornItemError = -6012;
    static constexpr int64_t kFlashInMs = 1000, kFlashHoldMs = 500, kFlashOutMs = 1500;

    // The level below which the reborn hero is weaker than now: floor(Lv × (0.6 + (Lv − 25) / 550)).
    static int warnLv(int64_t level);

    explicit HeroRebirth(Client& client);
    ~HeroRebirth() override;
    HeroRebirth(const HeroRebirth&) = delete;
    HeroRebirth& operator=(const HeroRebirth&) = delete;

    // `fnUpdateView`: the carousel again over the stored heroes at `ListNumber`, then the panel.
    void updateView();

    control::HeroFace* carousel() const { return face_.get(); }
    control::MyButton* rebirthButton() const { return button_.get(); }
    const cls::utils::Label* warning() const { return warning_.get(); }
    // The value labels of the level, points and rebirths lines.
    const cls::utils::Label* requirement(int index) const {
        return values_[static_cast<std::size_t>(index)].get();
    }
    const platform::Group* requirementLine(int index) const {
        return lines_[static_cast<std::size_t>(index)].get();
    }
    const platform::Shape* flash() const { return flash_.get(); }
    int shownWarnLv() const { return warnLv_; }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    void refreshPanel();
    void showRequirement(std::size_t line, const std::string& value, bool met);
    void arm(bool allowed);
    void tapRebirth();
    void send();
    void onReply(const libs::service::ServiceValue& value);
    void showResult();
    const nlohmann::json* selectedHero() const;

    Client& client_;
    libs::service::RebirthService service_;
    std::shared_ptr<control::HeroFace> face_;
    std::shared_ptr<cls::utils::Label> name_, warning_;
    std::array<std::shared_ptr<cls::utils::Label>, 3> stats_;  // leadership, attack, defence
    std::unique_ptr<PartsLine> classLine_;
    std::array<std::shared_ptr<platform::Group>, 3> lines_;  // level, points, rebirths
    std::array<std::shared_ptr<cls::utils::Label>, 3> values_;
    std::shared_ptr<control::MyButton> button_;
    std::shared_ptr<platform::Shape> flash_;
    platform::ListenerId tap_ = 0;
    int warnLv_ = 0;
    int64_t selId_ = 0;
    nlohmann::json rebirthData_ = nlohmann::json::object();
};

}  // namespace ui::popup
