// The count of gather orders: its maximum, the storage capacity and the steps of the slider, PLUS and MINUS.
#include <gtest/gtest.h>

#include "ui/popup/GatheringCalc.hpp"

namespace {

using ui::popup::GatheringCalc;
using Holding = GatheringCalc::Holding;

// Builds a holding that is capped by its storage, the default; a test for gold clears the flag on
// the result.
Holding lumber(double orders, int64_t level, double stock, double capacity, double perOrder) {
    return {.orders = orders, .level = level, .stock = stock, .capacity = capacity, .perOrder = perOrder};
}

// The maximum is the smaller of the orders rounded down and the level: 7.6 orders at level 5 give
// 5, 3.9 give 3. The count starts at 1 whenever the maximum allows it, and at 0 otherwise, which
// also blocks the command.
TEST(GatheringCalc, TheMaximumIsTheWholeOrdersAtMostTheLevel) {
    struct Case {
        double orders;
        int64_t level;
        int64_t maximum, count;
    };
    for (const Case& c : {Case{7.6, 5, 5, 1}, Case{3.9, 5, 3, 1}, Case{0.9, 5, 0, 0}, Case{7, 0, 0, 0}}) {
        GatheringCalc calc;
        calc.enter(lumber(c.orders, c.level, 100, 5000, 10));
        EXPECT_EQ(calc.maximum(), c.maximum) << c.orders << " orders at level " << c.level;
        EXPECT_EQ(calc.count(), c.count);
        EXPECT_EQ(calc.executable(), c.count > 0);
    }
}

// Stock and capacity lose their fractions before they are compared. With them kept, 290.7 + 10
// would be 300.7 and pass 300.2, and the entry would give 0 instead of 1.
TEST(GatheringCalc, OneOrderLandingOnTheCapacityIsAllowedAtEntryButNotBySlidingOrPlus) {
    GatheringCalc calc;
    calc.enter(lumber(5, 5, 290.7, 300.2, 10));  // 290 + 10 lands on 300
    EXPECT_EQ(calc.count(), 1);
    EXPECT_TRUE(calc.executable());
    // 20% of 5 orders is 1. Entry accepts a gain that lands exactly on the capacity, whereas the
    // slider and plus need to stay below it.
    EXPECT_FALSE(calc.slide(20));  // the same count of 1, refused by the slider
    EXPECT_FALSE(calc.plus());
    EXPECT_EQ(calc.count(), 1);

    calc.enter(lumber(5, 5, 291, 300, 10));  // one order would pass it
    EXPECT_EQ(calc.count(), 0);
    EXPECT_FALSE(calc.executable());
    EXPECT_EQ(calc.gain(), 0);
}

// An uncapped holding ignores the storage: from 290 of 300, five orders gain 50 and are still
// allowed.
TEST(GatheringCalc, PlusStopsBeforeTheCapacityAndGoldIsNeverCapped) {
    GatheringCalc calc;
    calc.enter(lumber(5, 5, 260, 300, 10));
    EXPECT_TRUE(calc.plus());   // 2 orders: 280
    EXPECT_TRUE(calc.plus());   // 3: 290
    EXPECT_FALSE(calc.plus());  // 4 would land on 300
    EXPECT_EQ(calc.count(), 3);

    Holding gold = lumber(5, 5, 290, 300, 10);
    gold.capped = false;
    calc.enter(gold);
    EXPECT_TRUE(calc.slide(100));
    EXPECT_EQ(calc.count(), 5);
    EXPECT_EQ(calc.gain(), 50);
}

// The percentage is the count over the maximum, so each of the 5 orders is worth 20. A slide to 19
// is 0.95 of an order, which is refused and leaves the count alone.
TEST(GatheringCalc, TheSliderAndTheStepsMoveTheCountTogether) {
    GatheringCalc calc;
    calc.enter(lumber(5, 5, 0, 5000, 10));
    EXPECT_EQ(calc.sliderPercent(), 20);
    EXPECT_FALSE(calc.slide(19));  // below one order
    EXPECT_TRUE(calc.slide(60));
    EXPECT_EQ(calc.count(), 3);
    EXPECT_TRUE(calc.plus());
    EXPECT_EQ(calc.count(), 4);
    EXPECT_EQ(calc.sliderPercent(), 80);
    EXPECT_TRUE(calc.plus());
    EXPECT_FALSE(calc.plus());  // at the maximum
    EXPECT_TRUE(calc.minus());
    EXPECT_EQ(calc.count(), 4);
    // Returns to a count of 1, the lowest minus may reach.
    calc.slide(20);
    EXPECT_FALSE(calc.minus());  // never below one

    // With no orders the maximum is 0, and the percentage must come out as 0 rather than from a
    // division by it.
    calc.enter(lumber(0, 5, 0, 5000, 10));
    EXPECT_EQ(calc.sliderPercent(), 0);  // no maximum
    EXPECT_FALSE(calc.plus());
}

}  // namespace
