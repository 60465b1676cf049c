/*
 * Checks the seeded generator: equal seeds repeat a sequence, between() includes both bounds and
 * takes them in either order, and unit() stays in [0, 1).
 */
#include "platform/device/Random.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace platform {
namespace {

std::vector<std::int64_t> draws(Random& random, int count) {
    std::vector<std::int64_t> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) values.push_back(random.between(0, 1000000));
    return values;
}

TEST(RandomTest, SameSeedGivesSameSequence) {
    Random first(42);
    Random second(7);
    // Reseeding must replace the state left by 7 completely, or the sequences would differ.
    second.seed(42);
    EXPECT_EQ(draws(first, 20), draws(second, 20));
    first.seed(43);
    second.seed(42);
    EXPECT_NE(draws(first, 20), draws(second, 20));
}

TEST(RandomTest, BetweenStaysInsideBothBoundsAndReachesThem) {
    Random random(1);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const auto low = random.between(1, 24);
        const auto reversed = random.between(3, 0);
        ASSERT_GE(low, 1);
        ASSERT_LE(low, 24);
        ASSERT_GE(reversed, 0);
        ASSERT_LE(reversed, 3);
        seen.insert(low);
    }
    // With 2000 draws over 24 values, missing one by chance is next to impossible, so a smaller
    // set means that some value is never drawn.
    EXPECT_EQ(seen.size(), 24u);
    EXPECT_EQ(random.between(5, 5), 5);
}

TEST(RandomTest, UnitIsBelowOne) {
    Random random(9);
    for (int i = 0; i < 10000; ++i) {
        const double value = random.unit();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
    }
}

}  // namespace
}  // namespace platform
