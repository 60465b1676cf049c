// The owned-region screen: the home region and the feature gate of the dispatch, the features of a region,
// the dispatched hero with the yield bonus, and the move to the region's map.
#include <gtest/gtest.h>

#include "ui/Region.hpp"
#include "ui/maps/MapsFixture.hpp"
#include "ui/popup/FeudatoryInfo.hpp"

namespace {

using mapstest::json;
using ui::popup::FeudatoryInfo;

// Opens the screen of an owned region with a chosen region, dispatch list and player level, and
// reads back its labels, buttons and yields. The region is picked through the selected-world state
// and not through the call, so enter() stores the record and that choice before it moves to the
// screen. The home region, the level gate and the dispatch list each change a different part of
// the same layout. Tests that need a second state go to the world map first and enter again.
constexpr int kGreece = 0, kAsiaMinor = 3;

struct FeudatoryInfoTest : mapstest::MapsFixture {
    // Both regions are owned in every case, so differences come from the arguments alone. The
    // default level 10 is enough for a dispatch, and the default empty list means that none was
    // made.
    FeudatoryInfo& enter(int region, json dispatches = json::array(), int level = 10) {
        json record = user((1 << kAsiaMinor) | (1 << kGreece));
        record["Lv"] = level;
        record["Dispatches"] = std::move(dispatches);
        store(record);
        client.var.selectedWorld().selMapId = region;
        go(&libs::utils::MyLink::goFeudatoryInfo, 250);
        auto* screen = dynamic_cast<FeudatoryInfo*>(loop.scenes().scene(FeudatoryInfo::kSceneName));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // A dispatch to Greece of a level-10 hero whose experience runs over its cap.
    static json greeceDispatch(int64_t remain) {
        json dispatch = {
            {"HeroNew",
             {{"Name", "Hugo"}, {"FaceId", 7}, {"ClassId", 1}, {"Lv", 10}, {"Exp", 50}, {"ExpMax", 40}}},
            {"Remain", remain}};
        // The outer index is the region id and the inner list holds its dispatches, so this single
        // inner list belongs to Greece, id 0.
        return json::array({json::array({dispatch})});
    }
    static std::string lines(const FeudatoryInfo& screen) {
        std::string text;
        // A bar follows each line, empty ones too, so three empty labels read as "|||" and not as
        // an empty string.
        for (const auto& line : screen.heroLines()) text += line->text() + "|";
        return text;
    }
};

TEST_F(FeudatoryInfoTest, TheHomeRegionHasNoDispatch) {
    auto& screen = enter(kAsiaMinor);
    EXPECT_EQ(screen.title()->text(), "Asia Minor");
    EXPECT_EQ(screen.status()->text(), "Your home region");
    EXPECT_FALSE(screen.dispatchButton()->isVisible());
    // The circle is fully hidden at home, whereas a region below the dispatch level leaves it at
    // 0.01.
    EXPECT_EQ(screen.faceCircle()->alpha(), 0);
    go(&libs::utils::MyLink::goWorld, 250);
    auto& other = enter(kGreece);
    EXPECT_TRUE(other.dispatchButton()->isVisible());
    EXPECT_EQ(other.moveButton()->x() + other.moveButton()->buttonWidth(),
              other.dispatchButton()->x() - 20);  // side by side
    go(&libs::utils::MyLink::goWorld, 250);
    auto& home = enter(kAsiaMinor);
    // Beside a dispatch button the move button ends 20 before it. Without one it shifts right by
    // half its own width, so its centre lies where its right edge was.
    EXPECT_DOUBLE_EQ(home.moveButton()->x(),
                     other.dispatchButton()->x() - 20 - home.moveButton()->buttonWidth() / 2);
}

TEST_F(FeudatoryInfoTest, BelowTheDispatchLevelNoRegionOffersADispatch) {
    // Level 5 is too low and the default 10 is enough. The hidden button and the unarmed face
    // circle are checked separately, because the circle is a second way to the dispatch.
    auto& screen = enter(kGreece, json::array(), 5);
    EXPECT_FALSE(screen.dispatchButton()->isVisible());
    EXPECT_FALSE(screen.dispatchArmed());
    EXPECT_NEAR(screen.faceCircle()->alpha(), 0.01, 1e-9);
    go(&libs::utils::MyLink::goWorld, 250);
    EXPECT_TRUE(enter(kGreece).dispatchArmed());
}

TEST_F(FeudatoryInfoTest, TheLevelLineAndBothFeaturesOfTheRegion) {
    auto& screen = enter(kGreece);
    EXPECT_EQ(screen.levelLine()->text(), "-Hero levels    : 6 ~ 10");
    ASSERT_EQ(screen.features().size(), 2u);
    EXPECT_EQ(mapstest::textOf(*screen.features()[0]), "SilkThe region produces silk.");
    EXPECT_EQ(mapstest::imagesOf(*screen.features()[1]),
              (std::vector<std::string>{"res/img/icon/rf/rf105.png"}));
    EXPECT_GT(screen.features()[1]->x(), screen.features()[0]->x());
}

TEST_F(FeudatoryInfoTest, ADispatchedHeroRaisesTheYieldsUntilItsTimeIsUp) {
    auto& screen = enter(kGreece, greeceDispatch(3700));
    EXPECT_EQ(screen.status()->text(), "Dispatched hero");
    // Experience 50 is over the cap of 40 and is shown as 0, not as 50 or 40. The 3700 seconds are
    // 1 hour, 1 minute and 40 seconds.
    EXPECT_EQ(lines(screen), "- Hugo|- Warrior Lv.10(0/40)|- Time left : 01:01:40|");
    EXPECT_EQ(mapstest::imagesOf(*screen.heroPicture()), (std::vector<std::string>{"res/img/face/f7.png"}));
    const std::string yields = screen.yields()->text();
    EXPECT_NE(yields.find("Lumber per hour 12"), std::string::npos) << yields;  // 10 × 1.2
    EXPECT_NE(yields.find("Stone per hour 9"), std::string::npos) << yields;    // 8 × 1.2, rounded down
    EXPECT_NE(yields.find("Iron per hour 7"), std::string::npos) << yields;

    go(&libs::utils::MyLink::goWorld, 250);
    auto& ended = enter(kGreece, greeceDispatch(0));
    // At 0 the hours are dropped and the hero stays on screen, but the bonus is gone: lumber is
    // back from 12 to 10.
    EXPECT_EQ(ended.heroLines()[2]->text(), "- Time left : 00:00");
    EXPECT_NE(ended.yields()->text().find("Lumber per hour 10"), std::string::npos);

    go(&libs::utils::MyLink::goWorld, 250);
    // An inner list that exists but is empty means no hero for the region. The three lines remain
    // as empty labels and there is no picture.
    auto& recalled = enter(kGreece, json::array({json::array()}));
    EXPECT_EQ(recalled.status()->text(), "No hero dispatched");
    EXPECT_EQ(lines(recalled), "|||");
    EXPECT_EQ(recalled.heroPicture(), nullptr);
}

TEST_F(FeudatoryInfoTest, TheMoveButtonShowsTheRegionOnItsMap) {
    auto& screen = enter(kGreece);
    tapCentre(*screen.moveButton());
    loop.advance(250);
    EXPECT_EQ(current(), "ui.Region");
    // The region chosen on the world map is copied into the region map's own selection, and the
    // request that follows carries the same id 0.
    EXPECT_EQ(client.var.selectedRegion().selMapId, kGreece);
    EXPECT_EQ(bodies().back(), "c=GetRegionMap,0");
    EXPECT_EQ(client.global.region.lastScene, "region");  // set to "world" by the move, back on entry
}

}  // namespace
