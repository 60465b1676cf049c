// The building upgrade and construction screen: its quote and the resends of an empty one, the cost check
// against the stock, the command it sends and the town redrawn after it.
#include <gtest/gtest.h>

#include <memory>

#include "libs/enum/MyColorCode.hpp"
#include "ui/popup/Upgrade.hpp"
#include "ui/town/TownFixture.hpp"

namespace {

using nlohmann::json;
using towntest::TownFixture;
using ui::popup::Upgrade;

struct UpgradeScreenTest : TownFixture {
    std::shared_ptr<Upgrade> upgrade = std::make_shared<Upgrade>(client);
    ui::Town* town = nullptr;

    UpgradeScreenTest() {
        // Puts this test's screen behind the link, so tests open it by the same call the client
        // uses and can still inspect it.
        client.myLink.goUpgrade.bind([this](auto onDone, auto onClose) { upgrade->open(onDone, onClose); });
    }

    // A level-5 town with a level-3 academy on site 5 and `gold` held; opens the screen for `record`.
    void open(const json& record, double gold = 1000) {
        json u = user(5, {{5, {11, 3}}});
        u["Res"]["Gold"] = gold;
        u["Res"]["Stamina"] = 10;
        client.masterData.update(u);
        town = &enterTown();
        // The screen learns its building from this selection and not from an argument, so it must
        // be set before the link is called.
        client.var.selectedBuilding.data = record;
        client.myLink.goUpgrade({}, {});
        loop.advance(250);
    }
    static json academy(int level) {
        return {{"id", 11}, {"name", "Academy"}, {"MainLv", level}, {"siteId", 5}};
    }
    // Costs come as negative changes to the stock: quote(0, 100) holds Gold -100, which the screen
    // shows as 100. Stamina and lumber stay below what open stores, so gold alone decides whether
    // the stock suffices.
    static json quote(int ecode, int gold) {
        return {{"ECode", ecode},
                {"Res", {{"Stamina", -2}, {"Lumber", -10}, {"Stone", 0}, {"Iron", 0}, {"Gold", -gold}}}};
    }
    // The name must be a known colour, because the lookup result is dereferenced.
    platform::Color colour(const std::string& name) {
        return cls::utils::colorOf(*libs::enum_::MyColorCode::find(name));
    }
    bool drawnIn(const cls::utils::Label* label, const std::string& name) {
        return label->textObject().color() == colour(name);
    }
};

TEST_F(UpgradeScreenTest, AnUpgradeQuotesSendsAndRedrawsTheTownAtTheNewLevel) {
    open(academy(3), 100);
    // Remembers site 5, so the end of the test can tell whether the redraw kept it.
    town->select(5);  // as the tap that opened the menu left it
    EXPECT_EQ(upgrade->titleLabel()->text(), "Academy Lv.3 -> 4");
    EXPECT_EQ(lastBody(), "c=GetResourceBldgUp,5");
    EXPECT_EQ(upgrade->conditionLabel()->text(), "Loading...");
    // The button stays off until a quote arrives, since the cost is not known before.
    EXPECT_TRUE(upgrade->actionButton()->getDisabled());

    answerLast(quote(0, 100));
    const auto* gold = upgrade->costs()->amount("Gold");
    EXPECT_EQ(gold->text(), "100");
    EXPECT_TRUE(drawnIn(gold, "default"));  // as much as held does not block
    EXPECT_EQ(upgrade->costs()->amount("Stone")->text(), "0");
    ASSERT_FALSE(upgrade->actionButton()->getDisabled());

    tap(centreOf(*upgrade->actionButton()));
    EXPECT_EQ(lastBody(), "c=Upgrade,5");
    EXPECT_TRUE(upgrade->actionButton()->getDisabled());
    tap(centreOf(*upgrade->actionButton()));  // sent once
    ASSERT_EQ(t.posts().posts.size(), 2u);

    json after = user(5, {{5, {11, 4}}});
    // The reply carries the whole user, and from it both the selected building and the map must
    // reach level 4.
    answerLast({{"ECode", 0}, {"User", after}});
    loop.advance(250);
    EXPECT_FALSE(upgrade->activity());
    EXPECT_EQ(client.var.selectedBuilding.data["MainLv"], 4);
    EXPECT_EQ(town->map()->site(5)->record["MainLv"], 4);
    EXPECT_EQ(town->lastSelectedBuildingId(), std::optional<int>(5));
}

TEST_F(UpgradeScreenTest, ACostAboveTheStockOrAnUnmetRequirementBlocks) {
    // One gold short of the cost of 100, the nearest case that blocks.
    open(academy(3), 99);
    answerLast(quote(0, 100));
    EXPECT_TRUE(drawnIn(upgrade->costs()->amount("Gold"), "error"));
    EXPECT_TRUE(upgrade->actionButton()->getDisabled());
    tap(centreOf(*upgrade->actionButton()));
    EXPECT_EQ(t.posts().posts.size(), 1u);
    upgrade->close();
    loop.advance(250);

    // Now the stock covers the cost, so only the quote's error code can block the button.
    client.masterData.User["Res"]["Gold"] = 1000;
    client.myLink.goUpgrade({}, {});
    answerLast(quote(-7001, 100));
    EXPECT_TRUE(drawnIn(upgrade->costs()->amount("Gold"), "default"));
    EXPECT_TRUE(drawnIn(upgrade->conditionLabel(), "error"));
    EXPECT_TRUE(upgrade->actionButton()->getDisabled());
}

TEST_F(UpgradeScreenTest, AConstructionQuotesTheTypeAndBuildsOnTheSite) {
    // Level 0 is what makes the screen a construction instead of an upgrade.
    json record = academy(0);
    open(record);
    EXPECT_EQ(upgrade->titleLabel()->text(), "Academy Lv.0 -> 1");
    EXPECT_EQ(upgrade->actionButton()->getLabel(), client.text.getName("UI", "TEXT_CONSTRUCTION"));
    // A construction is quoted by type, 11, while an upgrade is quoted by site. The build command
    // needs both, the site first.
    EXPECT_EQ(lastBody(), "c=GetResourceBldg,11");
    answerLast(quote(0, 10));
    tap(centreOf(*upgrade->actionButton()));
    EXPECT_EQ(lastBody(), "c=Build,5,11");
}

TEST_F(UpgradeScreenTest, EmptyQuotesAreSentAgainFiveTimesAtMost) {
    open(academy(3));
    // The first empty reply answers the opening request and the next four answer resends. The
    // sixth answers the fifth resend and sends nothing more, so 1 + 5 = 6 posts remain.
    for (int reply = 0; reply < 6; ++reply) {
        t.posts().answer(t.posts().posts.size() - 1, "");
        loop.advance(0);
    }
    EXPECT_EQ(t.posts().posts.size(), 6u);
    EXPECT_EQ(upgrade->retryCount(), std::optional<int>(5));
    EXPECT_EQ(upgrade->conditionLabel()->text(), "Loading...");
    EXPECT_TRUE(upgrade->actionButton()->getDisabled());

    // A second call while the screen is open must not start a new quote, so the number of posts
    // stays at 6.
    client.myLink.goUpgrade({}, {});  // one screen at a time
    EXPECT_EQ(t.posts().posts.size(), 6u);
}

TEST_F(UpgradeScreenTest, AnUpgradeErrorShowsItsTextAndKeepsTheScreen) {
    open(academy(3));
    answerLast(quote(0, 10));
    tap(centreOf(*upgrade->actionButton()));
    // An error reply has no user record, so the selected building stays at level 3.
    answerLast({{"ECode", -7001}});
    EXPECT_EQ(hud.alerts, std::vector<std::string>{client.text.getErrorMsg(-7001)});
    EXPECT_TRUE(upgrade->activity());
    EXPECT_TRUE(upgrade->actionButton()->getDisabled());
    EXPECT_EQ(client.var.selectedBuilding.data["MainLv"], 3);
}

}  // namespace
