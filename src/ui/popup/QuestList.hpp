#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/QuestService.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/popup/QuestContent.hpp"

class Client;

namespace ui::popup {

// One quest of the shown tab.
struct QuestSlot {
    QuestEntry entry;
    std::shared_ptr<platform::Group> group;
    std::shared_ptr<control::MyButton>
        button;                                // the reward button on a completed quest, else the view button
    std::shared_ptr<platform::Image> padlock;  // null unless locked and not completed
    std::shared_ptr<cls::utils::Label> title, mission;
    bool claiming = false;  // the reward button's tap is off while its claim runs
};

// The player's quests in two tabs: tab 1 the completed quests whose reward waits, tab 2 the quests in
// progress over the locked ones, the later progress entries first in each. A slot opens the quest's detail;
// the reward button of a completed quest claims it at once, its gains rising over the slot. The tapped slot
// stays in view while the scene lives.
class QuestList : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.QuestList";
    static constexpr double kSlotGap = 8;
    static constexpr double kSlotStep = 147;  // a slot and its gap
    static constexpr platform::Size kSlot{620, kSlotStep - kSlotGap};
    static constexpr std::size_t kBottomSlots =
        4;  // a remembered slot among the last four scrolls to the end
    static constexpr double kGainX = 100, kGainStepX = 150, kGainStepY = 50, kGainSize = 30;
    static constexpr cls::utils::Rgb kGainColor{30, 170, 30};
    static constexpr const char* kPadlockImage = "res/image/ui/icon/padlock.png";

    explicit QuestList(Client& client);

    // Builds a tab's list (1 or 2) from the stored user record; with `fallback` an empty tab 1 gives way to
    // tab 2.
    void showList(int tab, bool fallback);
    void tapSlot(std::size_t number);
    void claim(std::size_t number);

    int tab() const { return tab_; }
    std::size_t remembered() const { return remembered_; }
    const std::vector<QuestSlot>& slots() const { return slots_; }
    platform::ScrollView* list() const { return list_.get(); }
    // The layer that keeps every tap away while a claim waits for its reply; null when none.
    const platform::DisplayObject* cover() const { return cover_.get(); }
    // The floating gains of the last claim, in their order.
    const std::vector<std::weak_ptr<platform::Group>>& gains() const { return gains_; }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    void selectTab(int tab);
    QuestSlot makeSlot(QuestEntry entry, std::size_t number, bool locked);
    void placeList();
    void showGains(const QuestSlot& slot, platform::Point slotOnScreen);
    void coverScreen();
    void removeCover();
    void claimed(std::size_t number, const libs::service::ServiceValue& value);

    Client& client_;
    // The scene's own: a reply that comes after the scene was purged is dropped with it.
    libs::service::QuestService quests_;
    int tab_ = 1;
    std::size_t remembered_ = 0;
    std::vector<QuestSlot> slots_;
    std::shared_ptr<platform::ScrollView> list_;
    std::shared_ptr<platform::Shape> cover_;
    std::vector<std::weak_ptr<platform::Group>> gains_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ui::popup
