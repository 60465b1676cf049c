#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "libs/service/ArenaService.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Timers.hpp"
#include "ui/WorldMapShared.hpp"
#include "ui/popup/ModeScreen.hpp"

class Client;

namespace ui::popup {

// The arena chosen in the list (`selectedArena.selArena`), over the whole screen: the champion, the player's
// registered hero with its challenge, join and leave, the ranking and, when the period ends, the period
// result. Every entry reloads the state; a hero promoted since the state before gets a notice. The
// period-end timer runs on while the player is in the hero roster or on the battle screen and stops only
// when the screen closes.
class Arena : public platform::Scene {
  public:
    static constexpr const char* kSceneName = "ui.popup.Arena";
    static constexpr int kOpen = 1;
    static constexpr int kChampion = 2;
    static constexpr platform::Point kChampionAt{90, 130}, kHeroAt{570, 130};
    static constexpr platform::Size kBox{300, 300};

    Arena(Client& client, MapShared& shared);

    void create(platform::Group& view, const platform::SceneParams& params) override;
    void willEnter(platform::Group& view, const platform::SceneParams& params) override;
    void enter(platform::Group& view, const platform::SceneParams& params) override;
    void destroy(platform::Group& view) override;

    // Sends "ArenaInfo" for the chosen arena and redraws from the state.
    void update();
    void tapJoinLeave();
    void tapChallenge();
    // The close: to the world map, with no period end to follow.
    void closeScreen();

    const ModeScreen& screen() const { return screen_; }
    platform::DisplayObject* championBox() const { return champion_.get(); }
    platform::DisplayObject* heroPanel() const { return heroPanel_.get(); }
    bool periodTimerActive() const { return periodEnd_.isActive(); }

  private:
    void build(platform::Group& view);
    void show(const nlohmann::json& state);
    void notifyPromotion(const nlohmann::json& state) const;
    void armPeriodEnd(const nlohmann::json& state);
    void periodEnd();
    std::shared_ptr<platform::DisplayObject> makeChampionBox(const nlohmann::json& state) const;
    std::shared_ptr<platform::DisplayObject> makeHeroPanel(const nlohmann::json& army);
    int selArena() const;

    Client& client_;
    MapShared& shared_;
    libs::service::ArenaService arena_;
    ModeScreen screen_;
    nlohmann::json previous_;  // the state before, for the promotion notice
    int state_ = 0;
    nlohmann::json army_;
    platform::TimerHandle periodEnd_;
    std::shared_ptr<platform::DisplayObject> champion_, heroPanel_;
    // Replies that come after the scene was discarded do nothing.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace ui::popup
