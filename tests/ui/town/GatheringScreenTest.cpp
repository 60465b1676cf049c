// The gathering screen: the table of the four buildings, the orders line, PLUS with the slider, the command,
// its error and the floating gain, and a building that is not built.
#include <gtest/gtest.h>

#include "ui/control/ResultCollected.hpp"
#include "ui/popup/Gathering.hpp"
#include "ui/town/TownFixture.hpp"

namespace {

using nlohmann::json;
using towntest::TownFixture;
using ui::popup::Gathering;

struct GatheringScreenTest : TownFixture {
    Gathering* screen = nullptr;

    // A sawmill of that level on site 16, `orders` gather orders held; the screen opened by a tap on it.
    void open(int level, double orders, int type = 201) {
        json u = user(5, {{16, {type, level}}});
        u["Res"]["Gather"] = orders;
        u["Res"]["GatherMax"] = 20;
        client.masterData.update(u);
        ui::Town& town = enterTown();
        tapSite(town, 16);
        loop.advance(400);
        go(&libs::utils::MyLink::goGathering);
        screen = dynamic_cast<Gathering*>(loop.scenes().scene(Gathering::kSceneName));
        ASSERT_NE(screen, nullptr);
    }
};

TEST(GatheringKinds, EachBuildingHasItsResourceKindTextAndSound) {
    struct Case {
        int building;
        std::string resource;
        int kind;
        std::string key;
        int sound;
    };
    for (const Case& c : {Case{201, "Lumber", 0, "LOG", 4}, Case{202, "Stone", 1, "QUARRY", 5},
                          Case{203, "Iron", 2, "MINE", 6}, Case{102, "Gold", 3, "TAX", 7}}) {
        const auto kind = ui::popup::gatheringKindOf(c.building);
        ASSERT_TRUE(kind) << c.building;
        EXPECT_EQ(kind->resource, c.resource);
        EXPECT_EQ(kind->kind, c.kind);
        EXPECT_EQ(kind->textKey, c.key);
        EXPECT_EQ(kind->sound, c.sound);
    }
    EXPECT_FALSE(ui::popup::gatheringKindOf(11));
}

TEST_F(GatheringScreenTest, PlusMovesTheSliderAndTheTapSendsTheCount) {
    open(5, 7.6);
    EXPECT_EQ(screen->calc().maximum(), 5);
    EXPECT_EQ(screen->ordersLabel()->text(), client.text.getName("UI", "TEXT_COLLECTION") + " 07/20");
    EXPECT_EQ(screen->slider()->value(), 20);
    EXPECT_EQ(screen->spendLabel()->text(), "4(-1)");
    tap(centreOf(*screen->plusButton()));
    tap(centreOf(*screen->plusButton()));
    EXPECT_EQ(screen->slider()->value(), 60);
    tap(centreOf(*screen->plusButton()));
    EXPECT_EQ(screen->slider()->value(), 80);
    tap(centreOf(*screen->minusButton()));
    EXPECT_EQ(screen->calc().count(), 3);

    tap(centreOf(*screen->executeButton()));
    EXPECT_EQ(lastBody(), "c=Gather,0,3");
    EXPECT_TRUE(screen->executeButton()->getDisabled());  // while it is on its way
    json after = user(5, {{16, {201, 5}}});
    answerLast({{"ECode", 0}, {"User", after}, {"Res", {{"Lumber", 300}}}});
    // The gain floats up to 50 left of and one hit-area height above the site's hit area.
    ui::Town* town = ui::Town::find(loop.scenes());
    ASSERT_NE(town, nullptr);
    const ui::TownSite& site = *town->map()->site(16);
    const std::shared_ptr<platform::DisplayObject> gain = town->map()->group()->children().back();
    EXPECT_DOUBLE_EQ(gain->x(), site.pos().x - 50);
    EXPECT_NEAR(gain->y(), site.pos().y - site.area.height() + ui::control::ResultCollected::kRise, 1)
        << "it starts its rise that far below";
    loop.advance(250);
    EXPECT_EQ(loop.scenes().currentSceneName(), ui::Town::kSceneName);
}

TEST_F(GatheringScreenTest, AnErrorShowsItsTextAndLeavesTheScreenUsable) {
    open(3, 4);
    tap(centreOf(*screen->executeButton()));
    answerLast({{"ECode", -7010}});
    EXPECT_EQ(hud.alerts, std::vector<std::string>{client.text.getErrorMsg(-7010)});
    EXPECT_EQ(loop.scenes().currentSceneName(), Gathering::kSceneName);
    EXPECT_FALSE(screen->executeButton()->getDisabled());
}

TEST_F(GatheringScreenTest, ABuildingThatIsNotBuiltSendsNothing) {
    open(3, 4);
    client.var.selectedBuilding.data = {{"id", 202}, {"name", "Quarry"}};  // as the resource bar writes it
    client.myLink.goTownFade();
    loop.advance(250);
    go(&libs::utils::MyLink::goGathering);
    EXPECT_EQ(screen->calc().maximum(), 0);
    EXPECT_TRUE(screen->executeButton()->getDisabled());
    tap(centreOf(*screen->executeButton()));
    tap(centreOf(*screen->plusButton()));
    EXPECT_EQ(t.posts().posts.size(), 0u);
}

}  // namespace
