// Pictures of the battle screen to be looked at (scripts/battle-screens writes them to screenshots/battle/):
// mid-battle with effects and texts in flight, a hero skill banner, and the result panel.
#include <gtest/gtest.h>

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "support/TestClient.hpp"
#include "ui/Scenes.hpp"
#include "ui/battle/BattleFixture.hpp"
#include "ui/dialogs/Shoot.hpp"
#include "ui/popup/Battle.hpp"

namespace {

using namespace battletest;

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
        battle["ItemId"] = 2001;
        client.var.battleData.data = battle;
    }
    dialogtest::Picture shoot(const std::string& file) {
        return dialogtest::shootInto(t.platform().fonts, t.loop().stage().root(), "battle", file);
    }
};

TEST_F(BattleScreenshot, MidBattleAndTheResult) {
    client.myLink.goBattle();
    // The slide, the armies' two frames more, and the unit skill's effects and texts in flight.
    t.loop().advance(200 + 2 * platform::EventLoop::kFrameMs + 1300 + 150);
    dialogtest::expectShows(shoot("battle-mid.png"), {"7/7", "1262/1300", "Strike", "-30"});
    t.loop().advance(1300 + 1300 - 200 - 150 + 1400);  // the hero skill's banner holds the replay
    dialogtest::expectShows(shoot("battle-banner.png"), {"6/7", "Charge"});
    t.loop().advance(8000);
    dialogtest::expectShows(shoot("battle-result.png"), {"Experience : 30", "Honour : 6"});
}

}  // namespace
