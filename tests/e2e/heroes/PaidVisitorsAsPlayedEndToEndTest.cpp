// The hiring screen's paid refresh as a player meets it on the stand-in: the gems the confirmation takes on
// the client are the gems the server charges, and the fresh visitors come with it.
#include <gtest/gtest.h>

#include "e2e/maps/MapsWorld.hpp"
#include "support/VisibleButtons.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/popup/HeroHireList.hpp"

namespace {

using nlohmann::json;
using ui::popup::HeroHireList;

struct PaidVisitorsAsPlayed : mapstest::MapsWorld {
    void SetUp() override {
        MapsWorld::SetUp();
        play("ann", kName);
    }
    json visitorIds() {
        return e2e.server().withWorld([&](standin::World& world) {
            json ids = json::array();
            for (const json& hero : world.state.characterByName(1, kName)->user["ServerState"]["Visitors"])
                ids.push_back(hero["Id"]);
            return ids;
        });
    }
    int64_t coinOnServer() {
        return e2e.server().withWorld([&](standin::World& world) {
            return world.state.characterByName(1, kName)->user.value("Coin", int64_t{0});
        });
    }
};

TEST_F(PaidVisitorsAsPlayed, ThePaidRefreshChargesOnTheServerWhatTheClientTookOff) {
    onServer([](json& user) {
        user["Vip"] = 5;  // the grade that opens the paid refresh
        user["Coin"] = 30;
    });
    enter(HeroHireList::kSceneName, [&] { client.myLink.goHeroHireList(); });
    auto* hiring = dynamic_cast<HeroHireList*>(e2e.loop().scenes().scene(HeroHireList::kSceneName));
    ASSERT_NE(hiring, nullptr);
    ASSERT_TRUE(e2e.runUntil([&] { return hiring->carousel() && hiring->carousel()->count() > 0; }));
    const json before = visitorIds();

    tapCentre(hiring->resetButton());
    e2e.loop().advance(300);
    std::vector<ui::control::MyButton*> buttons;
    testsupport::collectVisibleButtons(e2e.loop().stage().root(), buttons);
    ASSERT_GE(buttons.size(), 2u);
    tapCentre(buttons[buttons.size() - 2]);  // the gem confirmation's confirm
    ASSERT_TRUE(e2e.runUntil([&] {
        const auto sent = logOf("GetVisitHeroes");
        return !sent.empty() && sent.back().values == std::vector<std::string>{"true"};
    }));
    settle();
    const int64_t shown = client.masterData.User.value("Coin", int64_t{0});
    EXPECT_LT(shown, 30) << "the confirmation took the price";
    EXPECT_EQ(coinOnServer(), shown) << "and the server charged the same";
    EXPECT_NE(visitorIds(), before) << "fresh visitors";
}

}  // namespace
