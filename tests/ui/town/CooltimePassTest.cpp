// Which cool-time icons one pass asks for, and where they stand over their sites.
#include <gtest/gtest.h>

#include <map>

#include "ui/TownCooltime.hpp"

namespace {

using nlohmann::json;
using ui::CooltimeAction;
using ui::SiteSpot;

// Sites by building type: the warehouse on inner site 3, the church on 5, the silk craft on inner site 7, the
// library on outer site 18. Tap areas at (100 × site, 500), 100 high.
std::optional<SiteSpot> siteOf(int type) {
    static const std::map<int, int> sites{{101, 3}, {51, 5}, {74, 7}, {73, 18}};
    const auto found = sites.find(type);
    if (found == sites.end()) return std::nullopt;
    return SiteSpot{found->second, {100.0 * found->second, 500}, 100};
}

json user(int level, int race, json cooltimes, json produce = json::object()) {
    return {{"Lv", level},
            {"RaceId", race},
            {"CoolTimeAct", std::move(cooltimes)},
            {"CoolTimeProduce", std::move(produce)}};
}

json slots(int arrangeRemain, int donateRemain) {
    return json::array({{{"Remain", arrangeRemain}, {"Count", 0}},
                        {{"Remain", donateRemain}, {"Count", 0}},
                        {{"Remain", 0}, {"Count", 0}}});
}

TEST(CooltimePass, ReadySlotsShowTheirIconsAboveTheirSites) {
    const auto pass = ui::planCooltimePass(user(2, 0, slots(30, 10)), 30, 2, siteOf);
    ASSERT_EQ(pass.show.size(), 2u);
    EXPECT_EQ(pass.show[0].action, CooltimeAction::Arrange);
    EXPECT_EQ(pass.show[0].siteId, 3);
    EXPECT_DOUBLE_EQ(pass.show[0].point.x, 250);
    EXPECT_DOUBLE_EQ(pass.show[0].point.y, 400);
    EXPECT_EQ(pass.show[1].action, CooltimeAction::Donate);
    EXPECT_DOUBLE_EQ(pass.show[1].point.x, 450);
    EXPECT_DOUBLE_EQ(pass.show[1].point.y, 350);  // 50 higher than the warehouse's
    EXPECT_TRUE(pass.remove.empty());
}

TEST(CooltimePass, CoolingSlotsTakeTheirIconsAwayAndLowLevelsShowNone) {
    auto pass = ui::planCooltimePass(user(2, 0, slots(31, 31)), 30, 2, siteOf);
    EXPECT_TRUE(pass.show.empty());
    EXPECT_EQ(pass.remove, (std::vector<int>{3, 5}));

    pass = ui::planCooltimePass(user(1, 0, slots(0, 50)), 0, 2, siteOf);  // below the arrangement's level
    EXPECT_TRUE(pass.show.empty());
    EXPECT_EQ(pass.remove, (std::vector<int>{5}));
}

TEST(CooltimePass, TheDonationFollowsTheRaceAndNeedsItsBuilding) {
    // Race 1 prays in a mosque, which this town lacks: the other icons still show.
    const auto pass = ui::planCooltimePass(user(5, 1, slots(0, 0), {{"74", {{"Remain", 0}}}}), 0, 2, siteOf);
    ASSERT_EQ(pass.show.size(), 2u);
    EXPECT_EQ(pass.show[0].action, CooltimeAction::Arrange);
    EXPECT_EQ(pass.show[1].action, CooltimeAction::Produce);
}

TEST(CooltimePass, ProductionIconsStandHigherOnInnerSitesAndSkipWhatIsNotBuilt) {
    const json produce = {{"74", {{"Remain", 0.5}}},  // inner site 7, ready (less than a second left)
                          {"73", {{"Remain", 0}}},    // outer site 18
                          {"75", {{"Remain", 0}}},    // not built
                          {"x7", {{"Remain", 0}}},    // not a building type
                          {"72", {{"Remain", 1}}}};   // not built either
    auto pass = ui::planCooltimePass(user(5, 0, json::array(), produce), 0, 2, siteOf);
    ASSERT_EQ(pass.show.size(), 2u);
    EXPECT_EQ(pass.show[0].siteId, 18);
    EXPECT_DOUBLE_EQ(pass.show[0].point.y, 400);
    EXPECT_EQ(pass.show[1].siteId, 7);
    EXPECT_DOUBLE_EQ(pass.show[1].point.x, 650);
    EXPECT_DOUBLE_EQ(pass.show[1].point.y, 350);

    pass = ui::planCooltimePass(user(5, 0, json::array(), {{"74", {{"Remain", 1}}}}), 0, 2, siteOf);
    EXPECT_TRUE(pass.show.empty());
    EXPECT_EQ(pass.remove, std::vector<int>{7});
}

TEST(CooltimePass, AMalformedRecordAsksForNothing) {
    const json broken = {{"Lv", "x"}, {"CoolTimeAct", "none"}, {"CoolTimeProduce", json::array({1, 2})}};
    const auto pass = ui::planCooltimePass(broken, 0, 2, siteOf);
    EXPECT_TRUE(pass.show.empty());
    EXPECT_TRUE(pass.remove.empty());
}

}  // namespace
