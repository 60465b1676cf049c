#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cls/utils/MyLabel.hpp"
#include "libs/enum/svParam.hpp"
#include "libs/service/ExpansionService.hpp"
#include "libs/service/HeroListService.hpp"
#include "libs/service/MainService.hpp"
#include "platform/time/Timers.hpp"
#include "platform/time/Transitions.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/WorldMapShared.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/popup/ExpansionRow.hpp"

class Client;

namespace ui::popup {

// The chain of battles of the region under expansion (`ExpRegionId`): the stages won, the one open (a tap
// leads to the hero list for the expansion war) and those still locked. Once the chain is won it announces
// the new region instead and returns to the world map, where the region blinks green.
class Expansion : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.Expansion";
    static constexpr int kNoExpansion = 255;
    static constexpr double kListWidth = 930, kListHeight = 408;
    static constexpr double kTitleSize = 30, kTitleTop = 18, kGoalTop = 58, kListTop = 105;
    static constexpr double kSuccessWrap = 360;
    static constexpr int64_t kHighlightMs = 700;
    static constexpr double kHighlightAlpha = 0.25;
    static constexpr int kHighlightTimes = 3;
    static constexpr int64_t kScrollMs = 300;
    static constexpr int64_t kHelpDelayMs = 400;
    static constexpr const char* kDemoEndPicture = "res/image/ui/velmor_testover.jpg";

    Expansion(Client& client, MapShared& shared);
    ~Expansion() override;

    // A purge of the scene ends the highlight too (the scene is left without its exit then) and withdraws
    // the close it publishes for the tutorial on every entry.
    void destroy(platform::Group& view) override;

    // Builds the list of `stages` (from `getList` of ExpansionService) with the open row `open` (1-based).
    void showList(const platform::Rows& stages, const std::string& title, int open);
    // The trade-show build's end of the demo: a full-screen picture whose tap resets the account.
    void velmorEvent();

    const std::vector<std::shared_ptr<ExpansionRow>>& rows() const { return rows_; }
    platform::ScrollView* list() const { return list_.get(); }
    const cls::utils::Label* title() const { return title_.get(); }
    const cls::utils::Label* goal() const { return goal_.get(); }
    bool highlighting() const { return highlight_.isActive(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void stopRunning(control::BasePopup& frame) override;
    void goBack() override;

  private:
    bool afterWonBattle() const;
    // The list's place: the open row at the top, or the list's top or bottom near its ends; after a won
    // battle the row just won at the top.
    void scrollFor(int open, bool afterWin, int64_t ms);
    void highlight(int open, int step);
    void tapOpenRow(int rowId);
    void announceSuccess(control::BasePopup& frame);
    void resetDemo();

    Client& client_;
    MapShared& shared_;
    libs::service::ExpansionService service_;
    libs::service::MainService main_;
    libs::service::HeroListService heroes_;
    std::string cameFrom_;
    std::optional<int> regionId_;
    std::string regionName_;
    std::shared_ptr<cls::utils::Label> title_, goal_;
    libs::enum_::svParam scroll_;
    std::shared_ptr<platform::ScrollView> list_;
    std::vector<std::shared_ptr<ExpansionRow>> rows_;
    platform::TransitionHandle highlight_;
    platform::TimerHandle helpTimer_;
    std::shared_ptr<platform::DisplayObject> demoEnd_;
};

}  // namespace ui::popup
