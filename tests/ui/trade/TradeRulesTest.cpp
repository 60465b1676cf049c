// The arithmetic of the trade screens: pages of ten, the pager's bounds, whole-number input, the sale's
// commission and caravans, and the contract's enabling rule and MAX.
#include <gtest/gtest.h>

#include "ui/popup/TradeRules.hpp"

namespace {

using namespace ui::popup::trade;

// The page count is the row count divided by ten and rounded up, but never below one: 21 rows give
// 3 pages, while an empty list and even a negative count still give the pager a page to stand on.
TEST(TradeRules, TenRowsToAPageAndAlwaysOnePage) {
    const std::pair<int64_t, int> cases[] = {{0, 1}, {1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {-5, 1}};
    for (const auto& [rows, pages] : cases) EXPECT_EQ(pagesFor(rows), pages) << rows;
}

TEST(TradeRules, ThePagerStopsAtItsEndsAndAPageBeyondTheTotalAsksForNothing) {
    TradePager pager;
    pager.counted(25);
    EXPECT_TRUE(pager.previousDisabled());
    // A step returns whether it moved, so a refused one leaves the page as it was; from page 1 of
    // 25 rows only two steps forward succeed.
    EXPECT_FALSE(pager.previous());
    EXPECT_TRUE(pager.next());
    EXPECT_TRUE(pager.next());
    EXPECT_EQ(pager.page(), 3);
    EXPECT_TRUE(pager.nextDisabled());
    EXPECT_FALSE(pager.next());

    pager.counted(15);  // offers gone while away: page 3 of 2
    EXPECT_FALSE(pager.pageExists());
    // The way back stays open on the missing page, otherwise the player would be stuck there.
    EXPECT_FALSE(pager.previousDisabled());
    EXPECT_TRUE(pager.nextDisabled());
    pager.counted(15, true);  // the own-offer list steps back instead
    EXPECT_EQ(pager.page(), 2);
    EXPECT_TRUE(pager.pageExists());
    pager.first();
    EXPECT_EQ(pager.page(), 1);
    EXPECT_FALSE(pager.nextDisabled());
}

TEST(TradeRules, OnlyPlainDigitsAreAQuantityOrAPrice) {
    EXPECT_EQ(wholeNumber("7"), 7);
    EXPECT_EQ(wholeNumber("0"), 0);
    EXPECT_EQ(wholeNumber("0012"), 12);
    // The last text is made of digits alone but is larger than an int64_t can hold, so it has to
    // give no value instead of a wrapped one.
    for (const char* text : {"", "1.5", "1e3", "-3", "+3", " 3", "3 ", "x", "99999999999999999999"})
        EXPECT_FALSE(wholeNumber(text).has_value()) << '"' << text << '"';
}

TEST(TradeRules, TheCommissionIsRoundedUpToWholeGold) {
    EXPECT_EQ(commission(7, 13, 0.05, 1), 5);    // 4.55
    // The fourth argument scales the commission before the rounding: 91 gold at 5 percent is 4.55,
    // and 0.8 of that is 3.64, which becomes 4.
    EXPECT_EQ(commission(7, 13, 0.05, 0.8), 4);  // 3.64
    EXPECT_EQ(commission(100, 100, 0.05, 1), 500);
    EXPECT_EQ(commission(20, 1, 0.05, 1), 1);  // exactly 1, no rounding error counted as a second piece
    EXPECT_EQ(commission(1, 1, 0, 1), 0);
}

TEST(TradeRules, ACaravanForEveryStartedTenPieces) {
    // Nothing to carry needs no caravan, unlike the page count, which has a minimum of one.
    const std::pair<int64_t, int64_t> cases[] = {{1, 1}, {10, 1}, {11, 2}, {25, 3}, {0, 0}};
    for (const auto& [quantity, caravans] : cases) EXPECT_EQ(caravansFor(quantity), caravans) << quantity;
}

TEST(TradeRules, APurchaseNeedsAQuantityWithinTheOfferAndATotalWithinTheGold) {
    struct Case {
        int64_t quantity, onOffer, price;
        double gold;
        bool allowed;
    };
    // Gold equal to the total is enough, and a price of zero is refused. In the last case the
    // quantity is within the offer and the gold exceeds the true total, but twice INT64_MAX does
    // not fit in an int64_t, so the purchase is refused.
    const Case cases[] = {
        {1, 10, 5, 5, true},     {10, 10, 5, 50, true},  {11, 10, 5, 1000, false},  // beyond the offer
        {3, 10, 5, 14.9, false},                                                    // beyond the gold
        {0, 10, 5, 100, false},  {1, 10, 0, 100, false}, {INT64_MAX, INT64_MAX, 2, 1e30, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(contractAllowed(c.quantity, c.onOffer, c.price, c.gold), c.allowed)
            << c.quantity << " " << c.gold;
}

TEST(TradeRules, MaxTakesWhatTheGoldBuysUpToTheOffer) {
    EXPECT_EQ(affordable(10, 100, 399), 3);
    EXPECT_EQ(affordable(10, 100, 5000), 10);
    EXPECT_EQ(affordable(10, 100, 99), 0);
    // A price of zero buys nothing and must not end in a division by zero.
    EXPECT_EQ(affordable(10, 0, 99), 0);
}

}  // namespace
