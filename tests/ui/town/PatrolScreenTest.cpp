// The patrol screen: the orders line, the check of whole orders and the cool-time, and the result panel.
#include <gtest/gtest.h>

#include "ui/popup/Patrol.hpp"
#include "ui/town/TownFixture.hpp"

namespace {

using nlohmann::json;
using towntest::TownFixture;
using ui::popup::Patrol;

// Opens the patrol screen by way of the palace on site 0, with a chosen number of orders and a
// remaining cool-time.
struct PatrolScreenTest : TownFixture {
    Patrol* screen = nullptr;

    // The record is completed before the town is entered. The palace is then tapped, which selects
    // the building, and the screen is opened last.
    void open(double orders, int remain = 0) {
        json u = user(5, {});
        u["Res"]["Patrol"] = orders;
        u["Res"]["PatrolMax"] = 20;
        u["CoolTimeAct"][8]["Remain"] = remain;  // the palace's slot 9
        client.masterData.update(u);
        ui::Town& town = enterTown();
        tapSite(town, 0);
        loop.advance(400);
        go(&libs::utils::MyLink::goPatrol);
        screen = dynamic_cast<Patrol*>(loop.scenes().scene(Patrol::kSceneName));
        ASSERT_NE(screen, nullptr);
    }
    // The text in front of the orders; the expected lines add a space and the two-digit numbers to
    // it.
    std::string caption() { return client.text.getName("UI", "TEXT_PATROL_COMMON"); }
};

// Both conditions are needed. Orders are rounded down, so 0.6 shows as 00 and allows no patrol,
// and 12 orders don't help while 300 of the cool-time remain.
TEST_F(PatrolScreenTest, WholeOrdersAndAnEndedCoolTimeEnableThePatrol) {
    struct Case {
        double orders;
        int remain;
        std::string line;
        bool enabled;
    };
    for (const Case& c :
         {Case{0.6, 0, " 00/20", false}, Case{12, 0, " 12/20", true}, Case{12, 300, " 12/20", false}}) {
        open(c.orders, c.remain);
        EXPECT_EQ(screen->ordersLabel()->text(), caption() + c.line);
        EXPECT_EQ(screen->patrolButton()->getDisabled(), !c.enabled) << c.orders << " orders, " << c.remain;
        // Goes back to the town and lets the fade finish, so that the next case opens the screen
        // anew with its own record.
        client.myLink.goTownFade();
        loop.advance(250);
    }
}

// The button is disabled while the command is on its way. The reply's user record brings the
// orders from 3 down to 2, the line is redrawn and the button is enabled again, all without
// leaving the screen.
TEST_F(PatrolScreenTest, APatrolShowsItsFindOverTheRefreshedScreen) {
    open(3);
    tap(centreOf(*screen->patrolButton()));
    EXPECT_EQ(lastBody(), "c=Patrol,");
    EXPECT_TRUE(screen->patrolButton()->getDisabled());
    json after = user(5, {});
    after["Res"]["Patrol"] = 2;
    after["Res"]["PatrolMax"] = 20;
    // The find comes in PatRet, next to the new user record from which the screen is refreshed.
    answerLast({{"ECode", 0}, {"User", after}, {"PatRet", {{"PatrolId", 1}, {"rwvalue1", 50}, {"V1", 1}}}});
    EXPECT_EQ(screen->ordersLabel()->text(), caption() + " 02/20");
    EXPECT_FALSE(screen->patrolButton()->getDisabled());
    EXPECT_EQ(loop.scenes().currentSceneName(), Patrol::kSceneName);
}

// An error brings no new record, and the button stays disabled even though 3 orders are still
// held. The gathering screen differs here: its button is usable again after an error.
TEST_F(PatrolScreenTest, AnErrorShowsItsTextAndKeepsThePatrolDisabled) {
    open(3);
    tap(centreOf(*screen->patrolButton()));
    answerLast({{"ECode", -7020}});
    EXPECT_EQ(hud.alerts, std::vector<std::string>{client.text.getErrorMsg(-7020)});
    EXPECT_TRUE(screen->patrolButton()->getDisabled());
}

}  // namespace
