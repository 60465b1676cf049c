#pragma once

#include <array>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/DispatchService.hpp"
#include "ui/control/HeroFace.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/popup/HeroLines.hpp"

class Client;

namespace ui::popup {

// One owned region (`D_selMapId` of `selectedWorld`) and its dispatch: the region's hourly output and the
// bonus of the hero sent there, the hero and the duration to send, and the dispatch's state with the buttons
// that start it (through the dispatch confirmation), cancel or finish it, and call the hero home.
class HeroDispatch : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.HeroDispatch";
    static constexpr std::array<int, 5> kHours = {8, 12, 24, 48, 72};

    // The four states of a region's dispatch as the screen shows it.
    enum class State { NoDispatch, Running, TimeUp, Ended };
    // `entry` the region's dispatch (none without one), `timeLeft` its seconds left now.
    static State stateOf(const std::optional<nlohmann::json>& entry, int64_t timeLeft);

    explicit HeroDispatch(Client& client);

    // The view again from the user record: state, buttons, outputs and the carousel.
    void updateView();

    State state() const { return state_; }
    int selectedHours() const { return kHours[duration_]; }
    control::MyButton* startButton() const { return start_.get(); }
    control::MyButton* endButton() const { return end_.get(); }
    control::MyButton* backButton() const { return back_.get(); }
    control::MyButton* durationButton(std::size_t index) const { return durations_[index].get(); }
    const cls::utils::Label* stateLine() const { return stateLine_.get(); }
    const cls::utils::Label* heroName() const { return heroName_.get(); }
    const cls::utils::Label* bonus(std::size_t index) const { return bonuses_[index].get(); }
    control::HeroFace* carousel() const { return face_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    void buildDurations(control::BasePopup& frame);
    void chooseDuration(std::size_t index);
    void showButton(control::MyButton& button, bool shown, bool enabled);
    void drawHero();
    const nlohmann::json* selectedHero() const;
    void tapStart();
    void tapEnd();
    void sendEnd();
    void tapBack();
    void refused(const std::string& message);

    Client& client_;
    libs::service::DispatchService dispatches_;
    State state_ = State::NoDispatch;
    std::size_t duration_ = 0;
    int heroPlace_ = 1;
    std::optional<nlohmann::json> entry_;
    nlohmann::json offered_ = nlohmann::json::array();  // the dispatched hero, when the region has one
    std::shared_ptr<control::HeroFace> face_;
    std::shared_ptr<cls::utils::Label> title_, heroName_, stateLine_;
    std::unique_ptr<PartsLine> classLine_;
    std::array<std::shared_ptr<cls::utils::Label>, 3> bases_, bonuses_;
    std::array<std::shared_ptr<control::MyButton>, 5> durations_;
    std::shared_ptr<control::MyButton> start_, end_, back_;
    bool endCancels_ = false;
};

}  // namespace ui::popup
