// Pictures of the battle screen to be looked at (scripts/battle-screens writes them to screenshots/battle/):
// mid-battle with effects and texts in flight, a hero skill banner, the result panel, and the control bar
// at either speed.
#include <gtest/gtest.h>

#include <algorithm>

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "support/TestClient.hpp"
#include "support/UnsignedButtons.hpp"
#include "ui/Scenes.hpp"
#include "ui/battle/BattleFixture.hpp"
#include "ui/control/BattleControl.hpp"
#include "ui/dialogs/Shoot.hpp"
#include "ui/popup/Battle.hpp"
#include "ui/popup/BattleScreen.hpp"

namespace {

using namespace battletest;

// Scene registration, the player's row and the battle record are ready before a test calls
// goBattle. GoogleTest builds a new fixture for each test, so neither test sees the clock or speed
// setting left by the other.
struct BattleScreenshot : ::testing::Test {
    testsupport::TestClient t;
    Client& client = t.client();

    BattleScreenshot() {
        ui::registerScenes(client);
        client.masterData.update(json{{"Id", 1}, {"Name", "Ann"}, {"RaceId", 0}, {"Lv", 5}});
        json battle = record({{.attacker = 0,
                               .attFormId = 3,
                               .attSkillId = 101,
                               .damage = {{1, 1, 30}, {1, 2, 12}},
                               .defSkill = {{2, 102}},
                               .sPoint = {2, 1}},
                              {.attacker = 1, .attFormId = 0, .damage = {{0, 1, 20}}, .sPoint = {2, 2}},
                              {.turn = 1,
                               .attacker = 0,
                               .attSkillId = 1,
                               .damage = {{1, 3, 20}, {1, 4, 15}},
                               .sPoint = {0, 2}}});
        // Must come before the assignment below, so that the stored record carries the item too.
        battle["ItemId"] = 2001;
        client.var.battleData.data = battle;
    }
    // Draws from the stage root, so whatever is on screen at this moment of the loop's clock is in
    // the picture. The returned picture lets a caller check its texts; the control bar test drops
    // it and just wants the file.
    dialogtest::Picture shoot(const std::string& file) {
        return dialogtest::shootInto(t.platform().fonts, t.loop().stage().root(), "battle", file);
    }
};

TEST_F(BattleScreenshot, MidBattleAndTheResult) {
    client.myLink.goBattle();
    // The slide, the armies' two frames more, and the unit skill's effects and texts in flight.
    t.loop().advance(200 + 2 * platform::EventLoop::kFrameMs + 1300 + 150);
    dialogtest::expectShows(shoot("battle-mid.png"), {"7/7", "1262/1300", "Strike", "-30"});
    // Taking back the 200 and 150 already waited puts this picture at 3 * 1300 + 1400 = 5300 ms,
    // plus the two frames, after goBattle.
    t.loop().advance(1300 + 1300 - 200 - 150 + 1400);  // the hero skill's banner holds the replay
    dialogtest::expectShows(shoot("battle-banner.png"), {"6/7", "Charge"});
    t.loop().advance(8000);
    dialogtest::expectShows(shoot("battle-result.png"), {"Experience : 30", "Honour : 6"});
}

TEST_F(BattleScreenshot, EachButtonOfTheControlBarShowsItsSignAtEitherSpeed) {
    using ui::control::BarButton;
    client.myLink.goBattle();
    t.loop().advance(500);
    auto* scene = ui::popup::Battle::live(t.loop().scenes());
    ASSERT_NE(scene, nullptr);
    ui::control::BattleControl* bar = scene->screen()->battleControl();
    ASSERT_NE(bar, nullptr);
    bar->show(true);
    // The extra 50 ms lets the bar come to rest, since the tap below aims at bounds read from the
    // screen.
    t.loop().advance(ui::control::BattleControl::kSlideMs + 50);
    // The tap that ends the first pass switches the speed, so the second pass draws and checks the
    // bar with the other speed button.
    for (const char* file : {"battle-controls.png", "battle-controls-other-speed.png"}) {
        SCOPED_TRACE(file);
        shoot(file);
        EXPECT_EQ(testsupport::buttonsWithoutASign(*bar), std::vector<std::string>{});
        const auto shown = std::ranges::count_if(testsupport::visibleButtons(*bar),
                                                 [](const auto* button) { return !button->getDisabled(); });
        // Speed1 and Speed2 take turns being visible, so the count stays at three in both passes.
        EXPECT_EQ(shown, 3) << "play or pause, a speed and the exit";
        const bool normalShown = bar->button(BarButton::Speed1).isVisible();
        const platform::Rect speed =
            bar->button(normalShown ? BarButton::Speed1 : BarButton::Speed2).contentBounds();
        const double x = speed.x + speed.width / 2, y = speed.y + speed.height / 2;
        t.loop().postTouch(platform::TouchPhase::Began, 1, x, y);
        t.loop().postTouch(platform::TouchPhase::Ended, 1, x, y);
        // Handles the two queued touches without moving the clock, so the bar's auto-hide comes no
        // nearer.
        t.loop().advance(0);
        EXPECT_NE(bar->button(BarButton::Speed1).isVisible(), normalShown) << "the tap switches the speed";
    }
}

}  // namespace
