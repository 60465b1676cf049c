// The ladder arithmetic: lap and current stage from a run counter, the ranking's attainment and date, the
// lap's multiplier and the cells of an NPC formation.
#include <gtest/gtest.h>

#include "ui/popup/LadderPosition.hpp"

namespace {

namespace ladder = ui::popup::ladder;

// With ten stages to a lap, counter 23 gives 23 / 10 + 1 = lap 3 and 23 % 10 + 1 = stage 4.
// Counter -1 is a case of its own: lap 0 but stage 1, which plain C++ division and remainder would
// not give.
TEST(LadderPosition, TheRunCounterGivesTheLapAndTheCurrentStage) {
    struct Case {
        int64_t counter, lap, current;
    };
    for (const Case& c :
         {Case{0, 1, 1}, Case{3, 1, 4}, Case{9, 1, 10}, Case{10, 2, 1}, Case{23, 3, 4}, Case{-1, 0, 1}}) {
        SCOPED_TRACE(c.counter);
        const ladder::Position at = ladder::position(c.counter, 10);
        EXPECT_EQ(at.lap, c.lap);
        EXPECT_EQ(at.current, c.current);
    }
}

TEST(LadderPosition, TheRankingReadsLapDashStageAndTheShortDate) {
    struct Case {
        int64_t counter;
        const char* text;
    };
    // The text names the last stage done, so a full lap stays on its own lap: 10 reads "1-10"
    // here, while position() already puts it at lap 2, stage 1.
    for (const Case& c :
         {Case{0, "1-0"}, Case{10, "1-10"}, Case{11, "2-1"}, Case{13, "2-3"}, Case{20, "2-10"}})
        EXPECT_EQ(ladder::attainment(c.counter, 10), c.text) << c.counter;
    EXPECT_EQ(ladder::shortDate("20130512093000"), "13/05/12");
    EXPECT_EQ(ladder::shortDate("2013"), "");
    EXPECT_EQ(ladder::tenStageLap(-1), 0) << "no run under way";
    EXPECT_EQ(ladder::tenStageLap(13), 2);
}

TEST(LadderPosition, TheLapMultiplierRoundsDown) {
    EXPECT_EQ(ladder::scaled(7, 1.5), 10);
    EXPECT_EQ(ladder::scaled(100, 1.5), 150);
    // 0.1 * 3 is slightly more than 0.3 in floating point, and the product of about 0.9 still
    // drops to 0.
    EXPECT_EQ(ladder::scaled(3, 0.1 * 3), 0);
}

TEST(LadderPosition, FormationEntriesStandInTheirGridCells) {
    // Entries are numbered by their place in the text, so the three skipped ones shift nothing and
    // the ninth is still entry 9.
    const auto troops = ladder::formation("1/5,11/8,0/0,0/4,x/3,12/0,1/1,1/2,101/9");
    ASSERT_EQ(troops.size(), 6u) << "empty, unreadable and zero cells are left out";
    EXPECT_EQ(troops[0].entry, 1);
    EXPECT_EQ(troops[0].column, 0);
    EXPECT_EQ(troops[0].row, 1) << "entry 1: left column, middle row";
    EXPECT_EQ(troops[1].entry, 2);
    EXPECT_EQ(troops[1].column, 0);
    EXPECT_EQ(troops[1].row, 2) << "entry 2: left column, bottom row";
    EXPECT_EQ(troops.back().entry, 9);
    EXPECT_EQ(troops.back().column, 2);
    EXPECT_EQ(troops.back().row, 0) << "entry 9: right column, top row";
    EXPECT_EQ(troops.back().type, 101);
    EXPECT_EQ(troops.back().count, 9);
    EXPECT_TRUE(ladder::formation("").empty());
}

}  // namespace
