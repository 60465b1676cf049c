/*
 * Checks the geometry and building data used to draw the town and world maps. Building sites and
 * world regions are looked up by index, compared with literal samples, and then swept in full for
 * uniqueness and bounds. The building info tests combine an id, a race and a FakeTexts source.
 * Each test builds its own data, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/enum/FakeTexts.hpp"
#include "libs/enum/BuildingCoordinate.hpp"
#include "libs/enum/BuildingType.hpp"
#include "libs/enum/WorldTapArea.hpp"

namespace libs::enum_ {
namespace {

TEST(BuildingCoordinate, SitesMatchTheTable) {
    // Covers the first and last site, 0 and 22, so a row inserted or dropped in between shifts at
    // least one expected position.
    const std::vector<std::pair<int, SitePos>> cases{{0, {0, 0}},      {1, {497, 288}},   {6, {1024, 374}},
                                                     {13, {140, 409}}, {14, {1344, 204}}, {16, {10, 85}},
                                                     {17, {0, 200}},   {21, {230, 205}},  {22, {450, 0}}};
    for (const auto& [site, pos] : cases) EXPECT_EQ(BuildingCoordinate::at(site), pos) << site;
    EXPECT_EQ(BuildingCoordinate::kPictureOffset, (SitePos{160, 60}));
}

TEST(BuildingCoordinate, TwentyThreeDistinctSitesInsideTheTown) {
    std::set<std::pair<int, int>> positions;
    for (int site = 0; site < BuildingCoordinate::kSiteCount; ++site) {
        const std::optional<SitePos> pos = BuildingCoordinate::at(site);
        // Ends the test at a missing site, since the optional is dereferenced right below.
        ASSERT_TRUE(pos) << site;
        // Two sites at the same point would put their buildings on top of each other; the set
        // rejects the second.
        EXPECT_TRUE(positions.emplace(pos->x, pos->y).second) << site;
        EXPECT_GE(pos->x, 0);
        EXPECT_GE(pos->y, 0);
        // The upper bounds are exclusive: x may reach 1839 and y 899.
        EXPECT_LT(pos->x, 1840);
        EXPECT_LT(pos->y, 900);
    }
    EXPECT_EQ(BuildingCoordinate::kSiteCount, 23);
    EXPECT_FALSE(BuildingCoordinate::at(-1));
    EXPECT_FALSE(BuildingCoordinate::at(23));
}

TEST(BuildingType, IdsMatchTheTable) {
    // Ids come in separated groups, such as 51 to 53 and the hundreds, so they cannot serve as
    // array indexes.
    const std::vector<std::pair<int, int>> cases{
        {BuildingType::None, 0},         {BuildingType::Palace, 1},
        {BuildingType::Wall, 2},         {BuildingType::TrainingGround, 14},
        {BuildingType::BlackMarket, 17}, {BuildingType::Church, 51},
        {BuildingType::Temple, 53},      {BuildingType::Distillery, 75},
        {BuildingType::Warehouse, 101},  {BuildingType::Farmhouse, 102},
        {BuildingType::Furnace, 203},    {BuildingType::Windmill, 221},
        {BuildingType::Hero, 900},
    };
    for (const auto& [value, id] : cases) EXPECT_EQ(value, id);
    // religious() takes an index from 0 to 2, not a building id.
    EXPECT_EQ(BuildingType::religious(0), BuildingType::Church);
    EXPECT_EQ(BuildingType::religious(1), BuildingType::Mosque);
    EXPECT_EQ(BuildingType::religious(2), BuildingType::Temple);
}

TEST(BuildingType, InfoReadsTheBuildingTextAndTheRaceOfEachCall) {
    enum_test::FakeTexts texts;
    texts.add("BLDG", "101", {"Warehouse", "Keeps lumber, stone and iron."});

    // The race is an argument of each call, not remembered state; the second call below changes
    // only the race and must get a different picture folder.
    const BuildingType::BuildingInfo europe =
        BuildingType::getInfo(BuildingType::Warehouse, 0, texts.source());
    EXPECT_EQ(europe.id, 101);
    EXPECT_EQ(europe.name, "Warehouse");
    EXPECT_EQ(europe.desc, "Keeps lumber, stone and iron.");
    // The path is made from the race and the building id: race 0 and id 101 give r0/b101, with
    // level 1 in the name.
    EXPECT_EQ(europe.img, "res/img/town/r0/b101_lv1.png");

    EXPECT_EQ(BuildingType::getInfo(BuildingType::Warehouse, 2, texts.source()).img,
              "res/img/town/r2/b101_lv1.png");
}

TEST(BuildingType, InfoOfATypeWithoutTextHasBlankTexts) {
    enum_test::FakeTexts texts;
    // Without a text row, name and description fall back to " ", but the picture path still comes
    // out complete because it needs only the id and the race.
    const BuildingType::BuildingInfo info = BuildingType::getInfo(BuildingType::Library, 1, texts.source());
    EXPECT_EQ(info.name, " ");
    EXPECT_EQ(info.desc, " ");
    EXPECT_EQ(info.img, "res/img/town/r1/b73_lv1.png");
}

TEST(WorldTapArea, TapCirclesOfARegion) {
    // A region may have several circles that together approximate its shape; each is given as
    // centre x, centre y and radius.
    const auto palestine = WorldTapArea::getTapArea(4);
    ASSERT_EQ(palestine.size(), 3u);
    EXPECT_EQ(palestine[0], (TapCircle{305, 384, 33}));
    EXPECT_EQ(palestine[1], (TapCircle{336, 346, 16}));
    EXPECT_EQ(palestine[2], (TapCircle{329, 433, 20}));

    const auto greece = WorldTapArea::getTapArea(0);
    ASSERT_EQ(greece.size(), 1u);
    EXPECT_EQ(greece[0], (TapCircle{254, 256, 42}));

    const auto kunlun = WorldTapArea::getTapArea(15);
    ASSERT_EQ(kunlun.size(), 3u);
    EXPECT_EQ(kunlun[2], (TapCircle{758, 203, 20}));
}

TEST(WorldTapArea, AreaPositionHasNoSize) {
    // The area position is separate from the tap circles: greece is placed at 255, 264, while its
    // circle is centred on 254, 256.
    EXPECT_EQ(WorldTapArea::getAreaPos(7), (AreaPos{"arabia", 446, 504}));
    EXPECT_EQ(WorldTapArea::getAreaPos(0), (AreaPos{"greece", 255, 264}));
    EXPECT_EQ(WorldTapArea::getAreaPos(16), (AreaPos{"hanzhong", 792, 126}));
    // The region's id doubles as the picture's file name, so renaming an id also changes which
    // image is loaded.
    EXPECT_EQ(WorldTapArea::picturePath(*WorldTapArea::getAreaPos(3)),
              "res/image/ui/worldmap/asia-minor.png");
}

TEST(WorldTapArea, UnknownRegionHasNothing) {
    // A bad index gives an empty list here and an empty optional from getAreaPos(), so callers can
    // test either without a range check of their own.
    EXPECT_TRUE(WorldTapArea::getTapArea(-1).empty());
    EXPECT_TRUE(WorldTapArea::getTapArea(17).empty());
    EXPECT_FALSE(WorldTapArea::getAreaPos(17));
}

TEST(WorldTapArea, SeventeenRegionsWithTheirCirclesOnTheMap) {
    std::set<std::string_view> ids;
    std::size_t circles = 0;
    // Must stop the test on a mismatch, because the loop indexes regions() up to kRegionCount
    // without a bounds check.
    ASSERT_EQ(WorldTapArea::regions().size(), 17u);
    for (int region = 0; region < WorldTapArea::kRegionCount; ++region) {
        const WorldRegion& row = WorldTapArea::regions()[static_cast<std::size_t>(region)];
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        EXPECT_GT(row.w, 0);
        EXPECT_GT(row.h, 0);
        const auto taps = WorldTapArea::getTapArea(region);
        // A region without a circle could not be tapped at all.
        EXPECT_GE(taps.size(), 1u) << region;
        circles += taps.size();
        for (const TapCircle& c : taps) {
            EXPECT_GT(c.r, 0) << region;
            // The whole circle must fit on the 1152 by 648 map, not just its centre. The last
            // kunlun circle, at 758, 203 with radius 20, spans x 738 to 778 and y 183 to 223.
            EXPECT_GE(c.x - c.r, 0) << region;
            EXPECT_GE(c.y - c.r, 0) << region;
            EXPECT_LE(c.x + c.r, 1152) << region;
            EXPECT_LE(c.y + c.r, 648) << region;
        }
    }
    EXPECT_EQ(circles, 30u);
}

}  // namespace
}  // namespace libs::enum_
