// The battle widgets and the result panel: the bar's auto-hide and toggle, the skill icon's gauge and marker,
// the troop bubble kept inside the screen, and the result panel's headline, sound and buttons.
#include <gtest/gtest.h>

#include "Client.hpp"
#include "libs/enum/BattleType.hpp"
#include "platform/loop/EventLoop.hpp"
#include "support/TestClient.hpp"
#include "ui/control/BattleControl.hpp"
#include "ui/control/BattleMilTap.hpp"
#include "ui/control/BattleSkillIcon.hpp"
#include "ui/control/ResultBattle.hpp"
#include "ui/control/Tooltip.hpp"
#include "ui/popup/ModeScreen.hpp"

namespace {

using ui::control::BattleControl;
using ui::control::BattleSkillIcon;
using ui::control::ResultBattle;

// The fixture gives a test its own client, loop and recorded sounds. Positions in the tests are in
// a 960 x 640 screen.
struct BattleWidgets : ::testing::Test {
    testsupport::TestClient t;
    Client& client = t.client();
    platform::EventLoop& loop = t.loop();

    // An id of 0 makes an icon without a skill. The icon is put on the stage, and the returned
    // pointer lets the test drive it directly.
    std::shared_ptr<BattleSkillIcon> icon(int skillId = 1) {
        auto made = BattleSkillIcon::create(client.controls, client.images, skillId, {});
        loop.stage().root().insert(made);
        return made;
    }
    // Counts over all sounds started since the fixture was made, so callers compare with a count
    // taken beforehand. The size check has to come first: for a clip of 5 characters and a suffix
    // of 6, the unsigned subtraction would wrap and compare would throw std::out_of_range.
    int soundsEnding(const std::string& suffix) {
        int n = 0;
        for (const auto& start : t.platform().audio.starts())
            n += start.clip.size() >= suffix.size() &&
                 start.clip.compare(start.clip.size() - suffix.size(), suffix.size(), suffix) == 0;
        return n;
    }
    // Presses and lifts one finger at the centre of the object's bounds, then runs 20 ms so that
    // the touches are handled. The object must be at rest on the screen, as its bounds are read
    // once, before the touches are posted.
    void tap(const platform::DisplayObject& object) {
        const platform::Rect box = object.contentBounds();
        loop.postTouch(platform::TouchPhase::Began, 1, box.x + box.width / 2, box.y + box.height / 2);
        loop.postTouch(platform::TouchPhase::Ended, 1, box.x + box.width / 2, box.y + box.height / 2);
        loop.advance(20);
    }
};

TEST_F(BattleWidgets, TheBarStaysThreeSecondsAfterComingUpAndATapTogglesIt) {
    auto bar = BattleControl::create(client.controls);
    loop.stage().root().insert(bar);
    bar->show(true);
    loop.advance(250);
    EXPECT_EQ(bar->y(), 640 - BattleControl::kHeight);
    EXPECT_EQ(bar->x(), (960 - BattleControl::kWidth) / 2);
    // This is 3150 ms after show(), yet the bar is still up: the three seconds count from the end
    // of the slide, not from the call.
    loop.advance(2900);
    EXPECT_EQ(bar->y(), 640 - BattleControl::kHeight);
    // At 3550 ms both the wait and the slide down are over. A y of 640 puts the bar's top edge at
    // the bottom of the screen.
    loop.advance(400);
    EXPECT_EQ(bar->y(), 640) << "slid away below the screen";
    bar->toggle();
    loop.advance(250);
    EXPECT_EQ(bar->y(), 640 - BattleControl::kHeight);
    // Lowers the bar at once, without the three-second wait.
    bar->toggle();
    loop.advance(250);
    EXPECT_EQ(bar->y(), 640);
}

TEST_F(BattleWidgets, ABarButtonShowingItsDisabledImageOrHiddenDoesNothing) {
    auto bar = BattleControl::create(client.controls);
    loop.stage().root().insert(bar);
    bar->show(true);
    loop.advance(250);
    int pauses = 0;
    bar->onTap(ui::control::BarButton::Pause, [&] { ++pauses; });
    tap(bar->button(ui::control::BarButton::Pause));
    EXPECT_EQ(pauses, 1);
    // One entry per button, indexed by the enum's value; the cast is needed because a scoped enum
    // does not convert by itself. setLooks takes the whole set, so the other buttons get their
    // default look.
    ui::control::BarLooks looks{};
    looks[static_cast<std::size_t>(ui::control::BarButton::Pause)].enabled = false;
    looks[static_cast<std::size_t>(ui::control::BarButton::Play)].shown = false;
    bar->setLooks(looks);
    // The callback is still registered, so the unchanged count comes from the look alone.
    tap(bar->button(ui::control::BarButton::Pause));
    EXPECT_EQ(pauses, 1);
}

// coverShare is the part of the icon still dark, (maximum - value) / maximum: 0 of 3 gives 1, 1 of
// 3 gives 2/3 and 3 of 3 gives 0. The cover moves to its new share over time, hence the waits
// before it is read.
TEST_F(BattleWidgets, TheGaugeLightsTheChargedShareAndAFullChargeLightsAll) {
    auto skill = icon();
    skill->useGage(0, 3);
    EXPECT_DOUBLE_EQ(skill->coverShare(), 1);
    skill->updateGage(1);
    loop.advance(1100);
    EXPECT_NEAR(skill->coverShare(), 2.0 / 3, 1e-9);
    // A charge of 7 is above the maximum of 3, so the value stops at 3 and the cover at 0 instead
    // of going negative.
    skill->updateGage(7);
    loop.advance(1100);
    EXPECT_DOUBLE_EQ(skill->coverShare(), 0);
    EXPECT_EQ(skill->value(), 3);
}

TEST_F(BattleWidgets, AMarkerIgnoresChargesKeepsItsTurnsAndEndsAfterItsLastTurn) {
    auto skill = icon();
    skill->useGage(3, 3);
    // Marker 1 for two turns. The first nextTurn leaves one, and the second ends it.
    skill->effect(1, 2);
    EXPECT_EQ(skill->markerShown(), 1);
    skill->updateGage(1);
    EXPECT_EQ(skill->value(), 3) << "charges are ignored while the marker runs";
    skill->nextTurn();
    skill->effect(1, 5);
    EXPECT_EQ(skill->turn(), 1) << "the same marker shown does not restart its count";
    // Time alone does not end a marker that still has a turn left; its life is counted in nextTurn
    // calls.
    loop.advance(3000);
    EXPECT_TRUE(skill->active());
    skill->nextTurn();
    // The marker fades out after its last turn, so it is checked once the fade has had time to
    // end.
    loop.advance(2100);
    EXPECT_FALSE(skill->active());
    EXPECT_EQ(skill->markerShown(), std::nullopt);
    EXPECT_DOUBLE_EQ(skill->coverAlpha(), BattleSkillIcon::kCoverAlpha);
    // Charges count again, and the value is 1 rather than 3: the full charge from before the
    // marker is gone.
    skill->updateGage(1);
    EXPECT_EQ(skill->value(), 1);
}

TEST_F(BattleWidgets, AReplayDuringAMarkersFadeEndsTheMarkerAndTheNextUseShowsItAgain) {
    auto skill = icon();
    skill->useGage(3, 3);
    skill->effect(1, 2);
    loop.advance(500);
    // Resets the gauge while the marker is still fading in or out. The marker must then end by
    // itself, with the cover back at its usual alpha and covering the whole icon, or the next run
    // of the replay would start with a stale marker.
    skill->setGage(0);
    loop.advance(600);
    EXPECT_EQ(skill->markerShown(), std::nullopt);
    EXPECT_DOUBLE_EQ(skill->coverAlpha(), BattleSkillIcon::kCoverAlpha);
    EXPECT_DOUBLE_EQ(skill->coverShare(), 1);
    // The same marker is accepted here because the earlier one has ended; while it was still
    // shown, this call would leave its count alone.
    skill->effect(1, 2);
    EXPECT_EQ(skill->markerShown(), 1);
    EXPECT_TRUE(skill->active());
}

// Skill id 0 must accept the same calls as a real icon, so that callers need not test for an empty
// slot.
TEST_F(BattleWidgets, AnIconWithoutASkillHasNoGaugeAndIgnoresCharges) {
    auto none = icon(0);
    none->useGage(0, 3);
    none->updateGage(2);
    none->effect(0, 2);
    EXPECT_FALSE(none->hasGauge());
    EXPECT_FALSE(none->active());
}

TEST_F(BattleWidgets, ATroopBubbleNearAnEdgeIsMovedInsideTheScreenAndATapClosesIt) {
    int closed = 0;
    // The point lies 20 px from the left edge, so a bubble centred on it and wider than 40 px
    // would start at a negative x. The test inserts nothing itself; the tap further down reaches
    // the bubble where create has put it.
    auto bubble = ui::control::BattleMilTap::create(client.controls, client.images, 1, {20, 100}, 40, 100,
                                                    [&] { ++closed; });
    loop.advance(300);
    const platform::Rect box = bubble->bubble().contentBounds();
    EXPECT_GE(box.x, 0);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.x + box.width, 960);
    tap(bubble->bubble());
    EXPECT_EQ(closed, 1);
    // The callback has run by now, while the removal is given a little longer.
    loop.advance(100);
    EXPECT_TRUE(bubble->isRemoved());
}

// One outcome with the headline and the sound's file name expected for it. With both flags set,
// the draw takes precedence over the win.
struct ResultCase {
    bool isWin, isDraw;
    const char* headline;
    const char* sound;
};

TEST_F(BattleWidgets, TheResultHeadlineAndSoundFollowWinLossAndDraw) {
    for (const ResultCase& c :
         {ResultCase{true, false, "win", "28.mp3"}, ResultCase{false, false, "lose", "29.mp3"},
          ResultCase{true, true, "draw", "29.mp3"}}) {
        // The loss and the draw share 29.mp3, so the third case starts from a count of one;
        // comparing with the count before keeps the cases apart.
        const int before = soundsEnding(c.sound);
        auto panel = ResultBattle::create({.controls = client.controls, .images = client.images},
                                          {.isWin = c.isWin, .isDraw = c.isDraw});
        loop.advance(20);
        EXPECT_EQ(panel->headline(), c.headline);
        EXPECT_EQ(soundsEnding(c.sound), before + 1) << c.headline;
        EXPECT_EQ(panel->itemImage(), nullptr) << "no item, nothing in the fifth slot";
    }
}

TEST_F(BattleWidgets, ConfirmReleasesTheDialogsOnceUnlessTheBattleWasAnExpansionAndReplayRepeats) {
    // Of these three, only CHALLENGE releases the dialogs. A battle without a type is treated like
    // EXPATION: its confirmation still runs the okay callback but releases nothing.
    for (auto [type, releases] : {std::pair{std::optional<int>(libs::enum_::BattleType::CHALLENGE), 1},
                                  std::pair{std::optional<int>(libs::enum_::BattleType::EXPATION), 0},
                                  std::pair{std::optional<int>(), 0}}) {
        int released = 0, okays = 0, replays = 0;
        auto panel = ResultBattle::create({.controls = client.controls,
                                           .images = client.images,
                                           .releaseDialogs = [&] { ++released; },
                                           .battleType = type},
                                          {.item = 2001});
        loop.stage().root().insert(panel);
        panel->onOkay([&] { ++okays; });
        panel->onReplay([&] { ++replays; });
        loop.advance(250);
        EXPECT_NE(panel->itemImage(), nullptr);
        // Replay is tapped before okay, as the panel accepts a single confirmation. The second
        // okay tap must run neither the callback nor the release again.
        tap(panel->replayButton());
        tap(panel->replayButton());
        tap(panel->okay());
        tap(panel->okay());
        EXPECT_EQ(replays, 2);
        EXPECT_EQ(okays, 1);
        EXPECT_EQ(released, releases);
        // Takes the panel off the stage, so that the next round's taps cannot land on it.
        panel->removeSelf();
    }
}

TEST_F(BattleWidgets, TappingTheWonItemShowsItsTooltipOverThePanel) {
    // Declared before the panel, which keeps a pointer to it. The row lookups find nothing here;
    // the record for the tapped item comes from the panel's own itemRecord.
    ui::control::Tooltip tooltip({.controls = client.controls,
                                  .itemRow = [](int) { return std::optional<platform::Row>(); },
                                  .elixirRow = [](int) { return std::optional<platform::Row>(); },
                                  .shownHero = [] { return static_cast<const nlohmann::json*>(nullptr); }});
    auto panel = ResultBattle::create({.controls = client.controls,
                                       .images = client.images,
                                       .tooltip = &tooltip,
                                       .itemRecord = [](int id) -> std::optional<nlohmann::json> {
                                           return nlohmann::json{{"Id", id}};
                                       }},
                                      {.item = 2001});
    loop.stage().root().insert(panel);
    loop.advance(250);
    const int before = soundsEnding("52.mp3");
    tap(*panel->itemImage());
    ASSERT_NE(tooltip.live(), nullptr);
    EXPECT_EQ(tooltip.live()->parent(), panel.get());
    // Later children are drawn over earlier ones, so being the last child puts the tooltip in
    // front.
    EXPECT_EQ(panel->children().back().get(), tooltip.live()) << "in front of the panel";
    EXPECT_EQ(soundsEnding("52.mp3"), before + 1);
    // The stage shares ownership of the panel, so it is removed while the tooltip it points to
    // still exists.
    panel->removeSelf();
}

// The arena's and race war's period result confirms by the kind of the last battle, as the battle screen
// does.
TEST_F(BattleWidgets, APeriodResultReleasesTheDialogQueueByTheKindOfTheLastBattle) {
    using libs::enum_::BattleType::ARENA;
    using libs::enum_::BattleType::EXPATION;
    // Queued once for the whole loop, so the order of the cases matters: the two that must keep
    // the label come first. After ARENA the queue is empty and could no longer show whether a
    // result had kept it.
    client.alert.push(client.alert.label("queued"));
    for (auto [type, released] :
         {std::pair{std::optional<int>(), false}, std::pair{std::optional<int>(EXPATION), false},
          std::pair{std::optional<int>(ARENA), true}}) {
        ui::popup::ModeScreen screen(client);
        auto view = platform::Group::create();
        loop.stage().root().insert(view);
        screen.build(*view, "Join", {});
        int okays = 0;
        screen.showResult({}, type, [&] { ++okays; });
        loop.advance(250);
        tap(screen.result()->okay());
        EXPECT_EQ(okays, 1);
        EXPECT_EQ(client.alert.queued(), released ? 0u : 1u) << (type ? *type : 0);
        screen.remove();
        view->removeSelf();
    }
}

}  // namespace
