#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/HeroItemService.hpp"
#include "libs/service/QuestService.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/OverlayPopup.hpp"
#include "ui/control/Tooltip.hpp"

class Client;

namespace ui::popup {

// A reward tile of the detail: its icon and the amount under it (none for an item).
struct QuestRewardTile {
    std::shared_ptr<platform::Image> icon;
    std::shared_ptr<cls::utils::Label> amount;
};

// One quest of the list in full, over the list: its cut-scene and story (a completed quest's story goes on
// past a rule with its end, scrolled into view), its title, mission, six reward tiles and hint. On a
// completed quest the button claims the reward, otherwise it leads back to the list; the frame's close
// button closes the list too. At most one is open at a time.
class QuestInfo {
  public:
    using ShowList = std::function<void(int tab, bool fallback)>;
    static constexpr const char* kRule = "------------------------------";
    static constexpr double kTooltipRight = 100, kTooltipUp = 130;

    explicit QuestInfo(Client& client);

    // `new`: the quest of `SelectedQuest`; `showList` with `tab` rebuilds the list on the way back,
    // `closeList` closes it.
    void open(ShowList showList, int tab, std::function<void()> closeList);
    // Closes the detail (nothing when it is closed): with `back` the list is rebuilt (with `fallback` an
    // empty tab 1 gives way to tab 2), otherwise the list closes as well.
    void close(bool back = false, bool fallback = false);
    bool activity() const { return open_; }

    const cls::utils::Label* story() const { return story_.get(); }
    const cls::utils::Label* title() const { return title_.get(); }
    const cls::utils::Label* mission() const { return mission_.get(); }
    const cls::utils::Label* hint() const { return hint_.get(); }
    platform::ScrollView* storyList() const { return storyList_.get(); }
    // Gold, lumber, stone, iron, stamina and the extra reward (empty without one).
    const std::vector<QuestRewardTile>& tiles() const { return tiles_; }
    control::MyButton* button() const { return button_.get(); }
    control::Tooltip& tooltip() { return tooltip_; }

  private:
    void build(control::BasePopup& frame);
    void buildStory(control::BasePopup& frame, platform::Rect area, const std::string& text, bool completed);
    void buildRewards(control::BasePopup& frame, platform::Point at, const platform::Row& quest);
    void tapButton();
    void tapItem(int itemId);
    void closed(int generation);

    Client& client_;
    control::OverlayPopup overlay_;
    libs::service::QuestService quests_;
    libs::service::HeroItemService items_;
    control::Tooltip tooltip_;
    bool open_ = false;
    int generation_ = 0;
    bool claiming_ = false;
    bool backFlag_ = false, fallbackFlag_ = false;
    ShowList showList_;
    int tab_ = 1;
    std::function<void()> closeList_, closeFrame_;
    std::shared_ptr<cls::utils::Label> story_, title_, mission_, hint_;
    std::shared_ptr<platform::ScrollView> storyList_;
    std::vector<QuestRewardTile> tiles_;
    std::shared_ptr<control::MyButton> button_;
};

}  // namespace ui::popup
