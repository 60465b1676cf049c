/*
 * Turns the stored user record into a scrolling list of quest slots and runs what a tap on them
 * starts, opening the detail or claiming the reward. Refreshing the scene runs through selectTab
 * and showList, which sorts the quests, makes the slots and has placeList restore the scroll
 * position. A claim covers the screen, sends the request and, once it succeeds, ends in showList
 * again, so the list is rebuilt instead of patched. Listeners know a slot by its index, so the
 * order of slots_ must stay the order on screen.
 */
#include "ui/popup/QuestList.hpp"

#include <algorithm>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/CollectedType.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/enum/svParam.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "ui/WorldMapShared.hpp"
#include "ui/control/ResultCollected.hpp"
#include "ui/control/VGroup.hpp"

namespace ui::popup {

namespace {

namespace Colors = libs::enum_::MyColorCode;
namespace ET = libs::enum_::EffectType;
using control::TabType;

// Tab numbers count from 1, while the frame's tab buttons are indexed from 0; selectTab does the
// conversion.
constexpr int kCompleteTab = 1, kProceedTab = 2;
constexpr double kRadius = 10;
constexpr platform::Point kViewAt{21, 20};
constexpr double kIcon = 90, kPadlock = 60;
constexpr platform::Point kIconAt{14, 24};
constexpr double kTextLeft = 120, kTitleTop = 10, kRuleTop = 44, kMissionTop = 52, kMissionSize = 20;
constexpr double kMissionWidth = 330, kButtonInset = 12;
const platform::Color kSlotLine = platform::Color::rgb255(170, 128, 81);

}  // namespace

QuestList::QuestList(Client& client)
    : PopupScene(client.controls, "QUESTLIST", {.shrinkOnClose = true}),
      client_(client),
      quests_(libs::model::ModelContext::of(client)) {}

void QuestList::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    // Made anew after a purge: the remembered slot starts at the top, and what the old view handed out
    // (the tutorial's slot, the detail's way back) acts no more.
    alive_ = std::make_shared<bool>(true);
    remembered_ = 0;
    tab_ = kCompleteTab;
    slots_.clear();
    list_.reset();
    // A cover hangs on the stage root and not in this frame, so one left by a claim still under
    // way has to be taken off here.
    removeCover();
    // The pairs must follow the tab numbers, because selectTab finds a tab's button at index tab -
    // 1.
    for (const auto& [type, tab] :
         {std::pair{TabType::QUEST_COMPLETE, kCompleteTab}, std::pair{TabType::QUEST_PROCEED, kProceedTab}})
        frame.addTab(type, [this, tab] {
            selectTab(tab);
            showList(tab, false);
        });
}

void QuestList::refresh(control::BasePopup&, const platform::SceneParams&) {
    client_.platform.loop.stage().setMultitouch(false);
    // A refresh starts on tab 1 whatever tab was shown before, and the fallback moves on to tab 2
    // when no reward waits. The remembered slot is not reset here, so the list returns to it.
    selectTab(kCompleteTab);
    showList(kCompleteTab, true);
}

// Changes only the look of the tab buttons; callers follow it with showList to change the content.
void QuestList::selectTab(int tab) {
    control::BasePopup* frame = content();
    if (!frame) return;
    const auto& tabs = frame->tabs();
    for (const auto& button : tabs) {
        button->setActivity(false);
        button->toFront();
    }
    // A number outside the frame's tabs leaves every button inactive instead of indexing past the
    // end.
    if (tab >= 1 && static_cast<std::size_t>(tab) <= tabs.size())
        tabs[static_cast<std::size_t>(tab - 1)]->setActivity(true);
}

// Replaces the whole list: slots, scroll view and tutorial hook are made anew. Without a frame or
// a stored QProgress it returns early and the slots stay as they were.
void QuestList::showList(int tab, bool fallback) {
    tab_ = tab;
    control::BasePopup* frame = content();
    if (!frame || !cls::utils::jsonField(client_.masterData.User, "QProgress")) return;
    SortedQuests sorted = sortQuests(client_.masterData.User, quests_, client_.validator);
    // The inner call passes false, so the fallback happens at most once, and tab 2 is shown even
    // when it is empty too.
    if (tab == kCompleteTab && sorted.complete.empty() && fallback) {
        selectTab(kProceedTab);
        showList(kProceedTab, false);
        return;
    }
    // Reported after the fallback check, so a call that gives way to tab 2 reports the missing ids
    // once, in the inner call.
    for (const int id : sorted.missing) client_.alert.questListError(id);

    // The shown list from its last entry to its first: the later entries stand on top, and on tab 2 the open
    // quests above the locked ones.
    std::vector<std::pair<QuestEntry, bool>> shown;  // entry, locked
    if (tab == kCompleteTab) {
        for (auto& entry : sorted.complete) shown.emplace_back(std::move(entry), false);
    } else {
        for (auto& entry : sorted.locked) shown.emplace_back(std::move(entry), true);
        for (auto& entry : sorted.open) shown.emplace_back(std::move(entry), false);
    }
    // With locked a, b and open c, d the vector holds a, b, c, d and turns into d, c, b, a: open
    // quests first, the later entry first within each group.
    std::reverse(shown.begin(), shown.end());

    if (list_) list_->removeSelf();
    slots_.clear();
    auto column = control::VGroup::create(kSlotGap);
    for (std::size_t n = 0; n < shown.size(); ++n) {
        // The index handed to makeSlot is the place the slot takes in slots_, which its tap
        // listeners rely on.
        slots_.push_back(makeSlot(std::move(shown[n].first), n, shown[n].second));
        column->add(slots_.back().group);
    }
    // Cleared first, since an empty list has no slot to offer and the hook would otherwise keep
    // pointing at the former one.
    client_.hooks.tutorial.QuestSlot = nullptr;
    if (!slots_.empty()) {
        // The hook can outlast this build of the scene. It holds only a weak reference, which
        // expires when buildContent replaces alive_ or the scene is destroyed.
        std::weak_ptr<bool> alive = alive_;
        holdTutorialSlot(client_.platform.loop.lifetimes(), client_.hooks.tutorial.QuestSlot, [this, alive] {
            if (alive.lock()) tapSlot(0);
        });
    }
    const auto& p = frame->getPos();
    libs::enum_::svParam scroll([&client = client_](int effect) { client.effects.play(effect); });
    list_ = platform::ScrollView::create(
        client_.platform.loop,
        {.width = kSlot.width,
         .height = p.h - 2 * kViewAt.y,
         .scrollHeight = slots_.empty() ? 0 : column->height(),
         .horizontalScrollDisabled = true,
         .friction = libs::enum_::svParam::friction(client_.platform.device.platformName()),
         .listener = [scroll](const platform::ScrollEvent& event) mutable { scroll.listener(event.phase); }});
    list_->setPosition(p.x + kViewAt.x, p.y + kViewAt.y);
    list_->content().insert(column);
    frame->insert(list_);
    // Runs after the column is inserted, because the scroll position refers to the new content.
    // The close button and the tabs are then raised above the list just added.
    placeList();
    frame->toFrontCloseButton();
    frame->tabToFront();
}

// Brings the remembered slot back into view. With 10 slots, index 3 scrolls to -441 (3 times 147)
// and puts that slot at the top; index 6 still does so, at -882, while from index 7 on the list
// goes to its end. Fewer than four slots stay at the top.
void QuestList::placeList() {
    const std::size_t n = slots_.size();
    // The index may come from a longer list, such as the one before a claim or the other tab, so
    // it is limited to the present count.
    const std::size_t k = std::min(remembered_, n);
    if (n < kBottomSlots)
        list_->scrollToTop();
    else if (k + kBottomSlots > n)
        list_->scrollToBottom();
    else
        list_->scrollToPosition(std::nullopt, -kSlotStep * static_cast<double>(k));
}

// Builds one slot in the group's own coordinates, from 0, 0 to 620 by 139; the column places the
// group afterwards.
QuestSlot QuestList::makeSlot(QuestEntry entry, std::size_t number, bool locked) {
    QuestSlot slot;
    slot.group = platform::Group::create();
    auto back = slot.group->add(platform::Shape::roundedRect(0, 0, kSlot.width, kSlot.height, kRadius));
    const cls::utils::Rgb fill = locked            ? Colors::get("GRAY")
                                 : entry.completed ? Colors::get("QuestComplete")
                                                   : Colors::get("Basic");
    back->setFillColor(cls::utils::colorOf(fill));
    back->setStrokeColor(kSlotLine);
    back->setStrokeWidth(1);
    slot.group->insert(
        client_.imageEx.newImage(questTypeIcon(entry.qtype()), kIconAt.x, kIconAt.y, kIcon, kIcon));
    // The padlock is centred on the type icon: (90 - 60) / 2 = 15, which puts it at 29, 39.
    if (locked && !entry.completed)
        slot.padlock =
            slot.group->add(client_.imageEx.newImage(kPadlockImage, kIconAt.x + (kIcon - kPadlock) / 2,
                                                     kIconAt.y + (kIcon - kPadlock) / 2, kPadlock, kPadlock));
    slot.title = slot.group->add(client_.labels.create({.text = client_.text.getName("SQ_STORY", entry.id()),
                                                        .x = kTextLeft,
                                                        .y = kTitleTop,
                                                        .size = cls::utils::H2,
                                                        .color = Colors::get("BuildingName")}));
    auto rule = slot.group->add(platform::Line::create({kTextLeft, kRuleTop}, {kSlot.width - 12, kRuleTop}));
    rule->setColor(kSlotLine);
    rule->setWidth(2);
    slot.mission = slot.group->add(client_.labels.create({.text = questMission(client_.text, entry),
                                                          .x = kTextLeft,
                                                          .y = kMissionTop,
                                                          .size = kMissionSize,
                                                          .color = Colors::get("BuildingDesc1"),
                                                          .width = kMissionWidth,
                                                          .height = kSlot.height - kMissionTop - 6}));
    // Kept as a plain value because the listener needs it after the entry has been moved into the
    // slot.
    const bool claimable = entry.completed;
    slot.button = control::MyButton::create(
        client_.controls,
        claimable ? control::MyButtonType::COMPENSATION : control::MyButtonType::GREEN_NORMAL,
        client_.text.getName("UI", claimable ? "QUEST_REWARD" : "QUEST_VIEW"));
    slot.button->setPosition(kSlot.width - slot.button->buttonWidth() - kButtonInset,
                             kSlot.height - slot.button->buttonHeight() - kButtonInset);
    slot.button->addTapListener([this, number, claimable](const platform::TapEvent&) {
        if (claimable)
            claim(number);
        else
            tapSlot(number);
        return true;
    });
    slot.group->insert(slot.button);
    // A tap elsewhere on the slot opens the detail on a completed quest too, so its story can be
    // read before the reward is claimed.
    slot.group->addTapListener([this, number](const platform::TapEvent&) {
        tapSlot(number);
        return true;
    });
    // Must stay last: the icon, the texts and the button above still read the entry.
    slot.entry = std::move(entry);
    return slot;
}

// Records the choice in selectedQuest before goQuestInfo, since the detail takes its quest from
// there. The two callbacks let the detail rebuild or close this list and do nothing once the list
// has been built anew.
void QuestList::tapSlot(std::size_t number) {
    if (number >= slots_.size()) return;
    remembered_ = number;
    client_.effects.play(ET::SCROLLVIEW_SEL);
    auto& selected = client_.var.selectedQuest;
    selected.quest_id = slots_[number].entry.id();
    // Stored counting from 1, so the first slot gives 1.
    selected.quest_list = static_cast<int>(number) + 1;
    selected.completed = slots_[number].entry.completed;
    std::weak_ptr<bool> alive = alive_;
    client_.myLink.goQuestInfo(
        [this, alive](int tab, bool fallback) {
            if (!alive.lock()) return;
            selectTab(tab);
            showList(tab, fallback);
        },
        tab_,
        [this, alive] {
            if (alive.lock()) close();
        });
}

// Starts the claim of one slot. The claiming flag turns away a second call for the same slot, and
// the cover holds back taps on the rest until claimed removes it.
void QuestList::claim(std::size_t number) {
    if (number >= slots_.size() || slots_[number].claiming) return;
    QuestSlot& slot = slots_[number];
    slot.claiming = true;
    slot.button->setDisable(true);
    // The floating gains are placed on the screen, so the slot's bounds are taken as they stand
    // after scrolling.
    const platform::Rect box = slot.group->contentBounds();
    coverScreen();
    // The gains rise at once, without waiting for the reply.
    showGains(slot, {box.x, box.y});
    quests_.completeQuest(slot.entry.id(), [this, number](const libs::service::ServiceValue& value) {
        claimed(number, value);
    });
}

// Ends a claim. An error code shows its message and makes the slot's button usable again;
// otherwise the stored user record is updated before showList, which reads it.
void QuestList::claimed(std::size_t number, const libs::service::ServiceValue& value) {
    removeCover();
    if (const int code = replyCode(value); code != 0) {
        client_.baseFunction.alert(client_.text.getErrorMsg(code));
        if (number < slots_.size()) {
            slots_[number].claiming = false;
            slots_[number].button->setDisable(false);
        }
        return;
    }
    client_.var.selectedRegion().bRefreshMap = true;
    client_.effects.play(ET::Q_END);
    const nlohmann::json* user = cls::utils::jsonField(value.value(), "User");
    client_.masterData.update(user ? *user : nlohmann::json());
    // The next list opens around the place of the claimed slot. With the fallback, claiming the
    // last waiting reward leads on to tab 2.
    remembered_ = number;
    selectTab(tab_);
    showList(tab_, true);
}

void QuestList::showGains(const QuestSlot& slot, platform::Point slotOnScreen) {
    namespace CT = libs::enum_::CollectedType;
    const QuestRewards rewards = questRewards(slot.entry.quest);
    std::vector<control::GainRequest> gains;
    // Read with the index of kQuestRewards, so both must keep the same order and length.
    const double amounts[] = {rewards.gold, rewards.stone, rewards.iron, rewards.lumber, rewards.stamina};
    for (std::size_t i = 0; i < CT::kQuestRewards.size(); ++i)
        gains.push_back({.imgType = control::GainIcon::of(CT::kQuestRewards[i]), .amount = amounts[i]});
    if (rewards.item) gains.push_back({.imgType = control::GainIcon::item(*rewards.item)});
    if (rewards.gems) gains.push_back({.imgType = control::GainIcon::of(CT::Coin), .amount = *rewards.gems});

    control::ResultCollected floating(client_.platform.loop, client_.imageEx, client_.labels, client_.images,
                                      {});
    gains_.clear();
    for (std::size_t i = 0; i < gains.size(); ++i) {
        control::GainRequest& gain = gains[i];
        // Three gains to a row: the fifth, i = 4, stands in column 1 of row 1, at 250 to the right
        // of the slot's corner and 50 below it.
        gain.pos = platform::Point{slotOnScreen.x + kGainX + kGainStepX * static_cast<double>(i % 3),
                                   slotOnScreen.y + kGainStepY * static_cast<double>(i / 3)};
        gain.color = kGainColor;
        gain.size = kGainSize;
        gains_.push_back(floating.create(gain));
    }
}

void QuestList::coverScreen() {
    removeCover();
    const auto& stage = client_.platform.loop.stage();
    cover_ = platform::Shape::rect(0, 0, stage.contentWidth(), stage.contentHeight());
    // Fully transparent yet marked as hit-testable, so the layer stays unseen but still receives
    // touches; its listeners return true to consume them.
    cover_->setAlpha(0);
    cover_->setHitTestable(true);
    cover_->addTouchListener([](const platform::TouchEvent&) { return true; });
    cover_->addTapListener([](const platform::TapEvent&) { return true; });
    client_.platform.loop.stage().root().insert(cover_);
}

void QuestList::removeCover() {
    if (cover_) cover_->removeSelf();
    cover_.reset();
}

void QuestList::goBack() {
    client_.myLink.goMap(client_.currentMap);
}

}  // namespace ui::popup
