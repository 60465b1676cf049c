/*
 * Shows the battles of a region's expansion as a scrolling list, or the end of the expansion when
 * none is running. Each entry runs refresh, which reads the user's data and either hands the
 * stages to showList or goes on to the success dialog or the demo picture. After a won battle the
 * list first blinks the row just won and then scrolls to the open one. A tap on the open row
 * stores the kind of battle in the shared map state and changes to the hero list. The region's id
 * and name are kept between entries, because the success dialog needs them once the user's data no
 * longer names a region.
 */
#include "ui/popup/Expansion.hpp"

#include <algorithm>
#include <limits>

#include "Client.hpp"
#include "libs/enum/BattleType.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/enum/svParam.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/World.hpp"
#include "ui/WorldDialog.hpp"
#include "ui/control/MyEffect.hpp"

namespace ui::popup {

using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using cls::utils::jsonText;

Expansion::Expansion(Client& client, MapShared& shared)
    : PopupScene(client.controls, "EXPANSION", {}),
      client_(client),
      shared_(shared),
      service_(libs::model::ModelContext::of(client)),
      main_(libs::model::ModelContext::of(client), client.masterData),
      heroes_(libs::model::ModelContext::of(client), shared.battleService),
      scroll_([&client](int effect) { client.effects.play(effect); }) {}

// The running transition's completion callback captures this, so it must not outlive the popup.
Expansion::~Expansion() {
    highlight_.cancel();
}

void Expansion::destroy(platform::Group&) {
    highlight_.cancel();
    highlight_ = {};
    client_.hooks.tutorial.ExpansionClose = nullptr;
}

void Expansion::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& p = frame.getPos();
    const double centre = context().contentWidth() / 2;
    // Both labels start blank and are filled by showList, so they can be built before the stages
    // are known.
    title_ = frame.add(context().labels.create({.text = " ",
                                                .x = centre,
                                                .y = p.y + kTitleTop,
                                                .size = kTitleSize,
                                                .align = cls::utils::Align::Center}));
    goal_ = frame.add(context().labels.create({.text = " ",
                                               .x = centre,
                                               .y = p.y + kGoalTop,
                                               .size = kTitleSize,
                                               .color = libs::enum_::MyColorCode::get("DARK_BROWN"),
                                               .align = cls::utils::Align::Center}));
}

void Expansion::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    // Must be stored before showList runs, which asks afterWonBattle where the player came from.
    cameFrom_ = client_.platform.loop.scenes().currentSceneName();
    holdTutorialSlot(client_.platform.loop.lifetimes(), client_.hooks.tutorial.ExpansionClose,
                     [this] { close(); });
    const nlohmann::json& user = client_.masterData.User;
    const int region = jsonInt32(user, "ExpRegionId", kNoExpansion);
    if (region == kNoExpansion) {
        if (client_.application.constant.IS_VELMOR)
            velmorEvent();
        else
            announceSuccess(frame);
    } else {
        // Undoes the alpha of 0 that announceSuccess leaves on the frame.
        frame.setAlpha(1);
        regionId_ = region;
        regionName_ = client_.text.getName("BASEWAR", region);
        // The open row is the war status plus one, so status 3 opens row 4. The status is capped
        // one below the largest int first, since adding one to that value would overflow.
        showList(service_.getList(region, jsonInt32(user, "ExpCnt")),
                 regionName_ + " " + client_.text.getName("UI", "TEXT_EXPANSION"),
                 std::min(jsonInt32(user, "ExpWarStatus"), std::numeric_limits<int>::max() - 1) + 1);
    }
    callHook(client_.hooks.alertAllPop);
}

bool Expansion::afterWonBattle() const {
    return cameFrom_ == "ui.popup.Battle" && shared_.battleResult == MapShared::kBattleWon;
}

void Expansion::showList(const platform::Rows& stages, const std::string& title, int open) {
    // The highlight indexes rows_, so it has to end before the rows are cleared and built again.
    highlight_.cancel();
    if (list_) list_->removeSelf();
    list_.reset();
    rows_.clear();
    title_->update(title);
    // Leaves before stages.back() below, which needs at least one stage; confirming the dialog
    // closes the popup.
    if (stages.empty()) {
        goal_->update(" ");
        showWorldDialog(client_.hooks, context(), client_.text.getDesc("UI", "TEXT_EXPANSION_ERROR"), 350,
                        {"BUTTON_CONFIRM"}, [this](int) { close(); });
        return;
    }
    goal_->update(client_.text.getDesc("DESC", "EXP_OBJ", {jsonText(stages.back(), "name")}));

    list_ = platform::ScrollView::create(
        client_.platform.loop,
        {.width = kListWidth,
         .height = kListHeight,
         .horizontalScrollDisabled = true,
         .friction = libs::enum_::svParam::friction(client_.platform.device.platformName()),
         .listener = [this](const platform::ScrollEvent& event) { scroll_.listener(event.phase); }});
    const int count = static_cast<int>(stages.size());
    for (int i = 0; i < count; ++i) {
        // Ids run backwards from the rows: with 5 stages the first row gets 4 and the last gets 0,
        // the id tapOpenRow tests for. The row's state goes by the 1-based position instead.
        const int id = count - (i + 1);
        auto row =
            ExpansionRow::create(client_, stages[static_cast<std::size_t>(i)],
                                 ExpansionRow::stateOf(i + 1, open), id, [this, id] { tapOpenRow(id); });
        row->setPosition((kListWidth - ExpansionRow::kWidth) / 2, i * ExpansionRow::kPitch);
        list_->content().insert(row);
        rows_.push_back(row);
    }
    // The last row has no gap beneath it, so one gap comes off the total height.
    list_->setScrollSize(std::nullopt, count * ExpansionRow::kPitch - ExpansionRow::kGap);
    if (auto* frame = content()) {
        const auto& p = frame->getPos();
        list_->setPosition(p.x + (p.w - kListWidth) / 2, p.y + kListTop);
        frame->insert(list_);
    }
    const bool afterWin = afterWonBattle();
    scrollFor(open, afterWin, 0);
    // The row just won has index open - 2. With 5 stages and open 6 that is index 4, the last row;
    // the two tests keep the index inside rows_.
    if (afterWin && open >= 2 && open - 2 < count) highlight(open, 0);
}

// With 8 rows and no win, open 4 moves the content up by 3 pitches, open 1 goes to the top and
// open 7 or 8 to the bottom. After a win everything shifts by one row: open 4 moves it by 2
// pitches, which puts row 3 at the top.
void Expansion::scrollFor(int open, bool afterWin, int64_t ms) {
    if (!list_) return;
    const int count = static_cast<int>(rows_.size());
    const int lead = afterWin ? 1 : 0;  // after a win the row just won leads
    if (open <= 1 + lead)
        list_->scrollToTop(ms);
    else if (open > count - 2 + lead)
        list_->scrollToBottom(ms);
    else
        list_->scrollToPosition(std::nullopt, -ExpansionRow::kPitch * (open - 1 - lead), ms);
}

// The row just won fades to 0.25 and back three times; then the list brings the open row up.
void Expansion::highlight(int open, int step) {
    // Even steps fade out and odd steps fade back in, so three blinks take steps 0 to 5, at 700 ms
    // each. Step 6 clears the handle and starts the scroll.
    if (step == 2 * kHighlightTimes) {
        highlight_ = {};
        scrollFor(open, false, kScrollMs);
        return;
    }
    const auto& row = rows_[static_cast<std::size_t>(open - 2)];
    highlight_ = client_.platform.loop.transitions().to(
        row, {.timeMs = kHighlightMs,
              .alpha = step % 2 == 0 ? kHighlightAlpha : 1.0,
              .onComplete = [this, open, step] { highlight(open, step + 1); }});
}

void Expansion::tapOpenRow(int rowId) {
    context().effects.play(libs::enum_::EffectType::SCROLLVIEW_SEL);
    callHook(client_.hooks.heroPopupOrigin, MapShared::kOriginExpansion);
    shared_.battleType = libs::enum_::BattleType::EXPATION;
    client_.myLink.goHerosListFade();
    // Id 0 is the last stage of the chain; for it the expansion help is opened 400 ms after the
    // change to the hero list has been asked for. The callback captures the client and not this,
    // so it does not depend on the popup.
    if (rowId == 0) {
        Client& client = client_;
        helpTimer_ = client_.platform.loop.timers().after(kHelpDelayMs,
                                                          [&client] { client.myLink.goExpansionHelp(); });
    }
}

// The frame is made transparent so that the dialog stands alone. The region is copied into the
// callback, which does without this; it is empty if this popup has not yet shown a running
// expansion, and then no region blinks.
void Expansion::announceSuccess(control::BasePopup& frame) {
    frame.setAlpha(0);
    Client& client = client_;
    showWorldDialog(client_.hooks, context(),
                    regionName_ + client_.text.getName("UI", "EXPANSION_SUCCESS_DESC"), kSuccessWrap,
                    {"BUTTON_CONFIRM"}, [&client, region = regionId_](int) {
                        // The world map is made by the change when it does not exist.
                        client.myLink.goWorld();
                        World* world = World::live(client.platform.loop.scenes());
                        if (world && region) world->bling(*region, false);
                    });
}

// Stops the blinking when the popup stops running; the next showList starts it again only if its
// own conditions hold.
void Expansion::stopRunning(control::BasePopup&) {
    highlight_.cancel();
    highlight_ = {};
}

void Expansion::goBack() {
    if (World* world = World::live(client_.platform.loop.scenes())) world->showExpandable(false);
    client_.myLink.goWorld();
}

void Expansion::velmorEvent() {
    auto* frame = content();
    // demoEnd_ keeps a second call from laying another picture over the first.
    if (!frame || demoEnd_) return;
    if (auto* closeButton = frame->closeButton()) closeButton->removeSelf();
    auto picture =
        client_.imageEx.newImage(kDemoEndPicture, 0, 0, context().contentWidth(), context().contentHeight());
    picture->addTapListener([this](const platform::TapEvent&) {
        resetDemo();
        return true;
    });
    picture->addTouchListener([](const platform::TouchEvent&) { return true; });
    frame->insert(picture);
    demoEnd_ = picture;
}

// "Reset", then the heroes afresh, and the town from the start with its tutorial.
void Expansion::resetDemo() {
    Client& client = client_;
    main_.reset([this, &client](const libs::service::ServiceValue& value) {
        // user points into the reply, so it is used only while this callback runs; the later
        // callback for the heroes captures just the client.
        const nlohmann::json* user = cls::utils::jsonField(value.value(), "User");
        if (replyCode(value) != 0 || !user || !user->is_object())
            return;  // the picture stays for another tap
        // The stored user data is replaced before the change to the town and before the hooks run,
        // so that they find the account as it is after the reset.
        client.masterData.update(*user);
        heroes_.getHeroes([&client](const libs::service::ServiceValue& list) {
            if (list.value().is_array()) client.masterData.updateHeroes(list.value());
        });
        client.myLink.goWorld();
        client.myLink.goTownFade();
        client.stream.play_town();
        client.currentMap = 1;
        callHook(client.hooks.menuShow, MapShared::kMenuTown);
        callHook(client.hooks.tutorialAfterReset);  // from its first step, when the level has a line
        callHook(client.hooks.townUpdateBuilding, cls::utils::jsonArray(*user, "Buildings"),
                 jsonInt32(*user, "Lv"));
    });
}

}  // namespace ui::popup
