#pragma once

#include <array>
#include <memory>

#include <nlohmann/json.hpp>

#include "cls/utils/MyTimeLabel.hpp"
#include "libs/service/BWarService.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Timers.hpp"
#include "ui/WorldMapShared.hpp"
#include "ui/popup/ModeScreen.hpp"

class Client;

namespace ui::popup {

// The race war chosen in the list (`selectedBWar.bwarInfo`), over the whole screen: the region and its
// holding race as they were when the scene was made, the three sides' scores, the time left, the player's
// registered hero with its challenge, join and leave, the ranking, and the war's result 2 s after the
// announced end. While a war runs the screen reloads itself every 30 s; both timers stop when the screen is
// left.
class BWar : public platform::Scene {
  public:
    static constexpr const char* kSceneName = "ui.popup.BWar";
    static constexpr int kOpen = 1;
    static constexpr int64_t kRefreshMs = 30'000;
    static constexpr int64_t kResultDelaySeconds = 2;
    static constexpr platform::Point kHeroAt{40, 90}, kRegionAt{405, 250}, kTimeAt{640, 96};
    static constexpr std::array<platform::Point, 3> kScoreAt{{{40, 476}, {370, 20}, {680, 300}}};
    static constexpr platform::Size kScoreBox{220, 70}, kTimeBox{240, 70}, kRegionPicture{150, 104};

    BWar(Client& client, MapShared& shared);

    void create(platform::Group& view, const platform::SceneParams& params) override;
    void willEnter(platform::Group& view, const platform::SceneParams& params) override;
    void enter(platform::Group& view, const platform::SceneParams& params) override;
    void exit(platform::Group& view) override;
    void destroy(platform::Group& view) override;

    // Sends "BaseWarInfo" for the war shown and redraws from the state.
    void update();
    void tapJoinLeave();
    void tapChallenge();
    void closeScreen();

    const ModeScreen& screen() const { return screen_; }
    platform::DisplayObject* heroPanel() const { return heroPanel_.get(); }
    platform::DisplayObject* scoreBox(std::size_t index) const { return scores_[index].get(); }
    const cls::utils::MyTimeLabel* remainLabel() const { return remain_.get(); }
    bool refreshPlanned() const { return refresh_.isActive(); }
    bool resultPlanned() const { return result_.isActive(); }

  private:
    void build(platform::Group& view);
    void show(const nlohmann::json& state);
    void plan(const nlohmann::json& state);
    void showScores(const nlohmann::json& state);
    void showRemain(int64_t seconds);
    void showHeroPanel(const nlohmann::json& army);
    void warResult();
    void leave(bool withSound);
    std::shared_ptr<platform::DisplayObject> makeScoreBox(const nlohmann::json& side) const;
    int regionId() const;

    Client& client_;
    MapShared& shared_;
    libs::service::BWarService bwar_;
    ModeScreen screen_;
    int state_ = 0;
    nlohmann::json army_;
    platform::TimerHandle refresh_, result_;
    std::shared_ptr<cls::utils::MyTimeLabel> remain_;
    std::array<std::shared_ptr<platform::DisplayObject>, 3> scores_;
    std::shared_ptr<platform::DisplayObject> heroPanel_;
    // Replies that come after the scene was discarded do nothing.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace ui::popup
