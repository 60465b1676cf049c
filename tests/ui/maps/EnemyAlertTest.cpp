// The enemy card of a tapped region-map point: what it shows of an NPC and of a town, the battle button that
// leads to the hero list (not for a beaten point), and one card at a time.
#include <gtest/gtest.h>

#include "ui/maps/MapsFixture.hpp"
#include "ui/popup/EnemyAlert.hpp"

namespace {

using mapstest::json;

// A scene that stands for the hero list.
class HeroList : public platform::Scene {};

struct EnemyAlertTest : mapstest::MapsFixture {
    ui::popup::EnemyAlert card{client, *shared};

    EnemyAlertTest() {
        store(user());
        loop.scenes().registerScene("ui.popup.HerosList", [] { return std::make_unique<HeroList>(); });
    }
    void target(const json& point) { client.var.selectedRegion().targetEnemy = point; }
    static json npc(int state) {
        return {{"PType", 1000},     {"State", state}, {"id", 5},
                {"name", "Warlord"}, {"lv", 5},        {"mapPointId", 3},
                {"leadership", 120}, {"faceid", 505},  {"desc", "Warlord of the region."}};
    }
};

TEST_F(EnemyAlertTest, AnNpcShowsItsFaceLevelCommandAndDescriptionAndGoesToBattle) {
    target(npc(0));
    EXPECT_FALSE(card.open());
    loop.advance(250);
    EXPECT_EQ(card.nameLabel()->text(), "Warlord\n(Lv. 5, Command 120)");
    EXPECT_EQ(card.descLabel()->text(), "Warlord of the region.");
    EXPECT_EQ(mapstest::imagesOf(*card.picture()), (std::vector<std::string>{"res/img/face/f505.png"}));
    tapCentre(*card.battleButton());
    EXPECT_FALSE(card.activity());
    EXPECT_EQ(client.var.selectedRegion().NPCId, 5);
    EXPECT_EQ(client.var.selectedRegion().mapPointId, 3);
    EXPECT_EQ(hud.heroOrigins, std::vector<int>{ui::MapShared::kOriginRegionEnemy});
    loop.advance(250);
    EXPECT_EQ(current(), "ui.popup.HerosList");
}

TEST_F(EnemyAlertTest, ATownShowsItsPlayerAndRace) {
    target({{"PType", 10},
            {"State", 0},
            {"id", 77},
            {"name", "Bo"},
            {"lv", 12},
            {"mapPointId", 2},
            {"RaceId", 1}});
    card.open();
    EXPECT_EQ(card.nameLabel()->text(), "Bo\n ");
    EXPECT_EQ(card.descLabel()->text(), "Arabia's stronghold");
    EXPECT_EQ(mapstest::imagesOf(*card.picture()),
              (std::vector<std::string>{"res/image/ui/common/town_icon_arab.png"}));
}

TEST_F(EnemyAlertTest, ABeatenPointCannotBeFoughtAgain) {
    target(npc(255));
    card.open();
    loop.advance(250);
    EXPECT_TRUE(card.battleButton()->getDisabled());
    tapCentre(*card.battleButton());
    EXPECT_TRUE(card.activity());
    EXPECT_TRUE(hud.heroOrigins.empty());
    tapCentre(*card.cancelButton());
    EXPECT_FALSE(card.activity());
}

TEST_F(EnemyAlertTest, OneCardAtATimeAndNoneWithoutAPoint) {
    target(npc(0));
    card.open();
    EXPECT_TRUE(card.open());
    const auto frames = loop.stage().root().numChildren();
    client.hooks.tutorial.EnemyClose();  // as the tutorial closes it
    EXPECT_FALSE(card.activity());
    EXPECT_FALSE(card.open());  // the close has started: a new card
    EXPECT_EQ(loop.stage().root().numChildren(), frames + 1);
    card.close();
    loop.advance(250);

    target(json::object());
    const auto before = loop.stage().root().numChildren();
    EXPECT_FALSE(card.open());
    EXPECT_FALSE(card.activity());
    EXPECT_EQ(loop.stage().root().numChildren(), before);
}

}  // namespace
