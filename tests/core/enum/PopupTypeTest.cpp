/*
 * Checks the popup table through its two entry points: make(), which builds one record by name,
 * and makeAll(), which builds the whole map. Chosen rows are compared with literals, the map is
 * checked against make() row by row, and records are modified to prove that callers receive
 * independent copies.
 */
#include "libs/enum/PopupType.hpp"

#include <gtest/gtest.h>

namespace libs::enum_ {
namespace {

// An empty count or shrinkTo states that the row has none, and the test checks that absence too.
struct PopupCase {
    std::string_view name;
    int id;
    int w;
    int h;
    std::optional<int> count;
    std::optional<PopupPoint> shrinkTo;
};

class PopupTypeRowTest : public ::testing::TestWithParam<PopupCase> {};

TEST_P(PopupTypeRowTest, MatchesTheTableRow) {
    const PopupCase& c = GetParam();
    const std::optional<PopupRecord> record = PopupType::make(c.name);
    // Guards the dereferences below, which are undefined on an empty optional.
    ASSERT_TRUE(record) << c.name;
    EXPECT_EQ(record->id, c.id);
    EXPECT_EQ(record->w, c.w);
    EXPECT_EQ(record->h, c.h);
    EXPECT_EQ(record->count, c.count);
    EXPECT_EQ(record->shrinkTo, c.shrinkTo);
    // Position is not part of the table; a new record starts at 0, 0.
    EXPECT_EQ(record->x, 0);
    EXPECT_EQ(record->y, 0);
}

// Ids are not unique: ENEMYALERT and RECONSELECT both use 140 with different heights, so only the
// name identifies a row.
INSTANTIATE_TEST_SUITE_P(Rows, PopupTypeRowTest,
                         ::testing::Values(PopupCase{"QUEST_INFO", 260, 358, 568, 2, {}},
                                           PopupCase{"PATROL", 250, 452, 420, {}, PopupPoint{600, 505}},
                                           PopupCase{"QUESTLIST", 261, 662, 576, {}, PopupPoint{30, 505}},
                                           PopupCase{"TUTORIALLIST", 296, 372, 384, {}, PopupPoint{5, 90}},
                                           PopupCase{"ERRORPOPUP", 141, 350, 250, {}, {}},
                                           PopupCase{"ENEMYALERT", 140, 392, 397, {}, {}},
                                           PopupCase{"RECONSELECT", 140, 392, 500, {}, {}},
                                           PopupCase{"STRENGTHEN", 284, 955, 550, {}, {}},
                                           PopupCase{"WEBVIEWPAD", 321, 1000, 705, {}, {}},
                                           PopupCase{"HELP", 176, 582, 575, {}, {}},
                                           PopupCase{"TUTORIAL", 295, 526, 196, {}, {}}));

TEST(PopupType, KeyOutsideTheTableGivesNothing) {
    // Keys are case sensitive, so the lower-case form of an existing key finds nothing.
    EXPECT_FALSE(PopupType::make("patrol"));
    EXPECT_FALSE(PopupType::make(""));
    EXPECT_FALSE(PopupType::make("HERO"));
}

TEST(PopupType, EveryCallGivesAFreshRecord) {
    // Every field changed here belongs to the caller's copy. If make() handed out shared state,
    // the second record would show 254 or the altered shrink point.
    PopupRecord first = *PopupType::make("PATROL");
    first.x = 254;
    first.y = 130;
    first.count = 1;
    first.shrinkTo = PopupPoint{0, 0};

    const PopupRecord second = *PopupType::make("PATROL");
    EXPECT_EQ(second.x, 0);
    EXPECT_EQ(second.count, std::nullopt);
    EXPECT_EQ(second.shrinkTo, (PopupPoint{600, 505}));

    auto all = PopupType::makeAll();
    // The same rule for the map: clearing a field in one result must not reach the next makeAll().
    all.at("PATROL").shrinkTo.reset();
    EXPECT_EQ(PopupType::makeAll().at("PATROL").shrinkTo, (PopupPoint{600, 505}));
}

TEST(PopupType, WholeTableHoldsEveryRowOnceWithSaneGeometry) {
    const auto all = PopupType::makeAll();
    EXPECT_EQ(all.size(), 80u);
    int withCount = 0;
    int withShrink = 0;
    for (const auto& [name, record] : all) {
        EXPECT_EQ(PopupType::make(name), record) << name;
        EXPECT_GT(record.w, 0) << name;
        EXPECT_GT(record.h, 0) << name;
        // The limits equal the size of WEBVIEWPAD, 1000 by 705, so a larger popup needs them
        // raised.
        EXPECT_LE(record.w, 1000) << name;
        EXPECT_LE(record.h, 705) << name;
        // has_value() adds 1 or 0, which turns the sums into counts of rows carrying the optional
        // field.
        withCount += record.count.has_value();
        withShrink += record.shrinkTo.has_value();
    }
    // The only row with a count is QUEST_INFO; the three with a shrink point are PATROL, QUESTLIST
    // and TUTORIALLIST, all covered by the row test above.
    EXPECT_EQ(withCount, 1);
    EXPECT_EQ(withShrink, 3);
}

}  // namespace
}  // namespace libs::enum_
