/*
 * Checks the parser that expands a hyphenated timing pattern into one letter per frame, first on
 * patterns it accepts and then on ones it must refuse with a telling error.
 */
#include "sheets/plan/TimingPattern.hpp"

#include <gtest/gtest.h>

namespace sheets::plan {
namespace {

TEST(TimingPattern, GivesTheDrawingOfEachFrame) {
    // Going back to A at the end is allowed, since only the first use of a letter is bound to an
    // order.
    const auto attack = parseTimingPattern("AA-BBB-CCC-DDD-EEE-FF-G-H-II-AA");
    ASSERT_TRUE(attack.ok()) << attack.error();
    EXPECT_EQ(attack.value(), "AABBBCCCDDDEEEFFGHIIAA");
    const auto hold = parseTimingPattern("A");
    ASSERT_TRUE(hold.ok());
    EXPECT_EQ(hold.value(), "A");
}

TEST(TimingPattern, RefusesPatternsThatDoNotSayOneDrawingPerFrame) {
    // The second entry is a fragment sought in the error text. New letters must come in order from
    // A, so BB-AA starts wrong and AA-CC skips B.
    const std::pair<const char*, const char*> cases[] = {
        {"", "empty run"},
        {"AA--BB", "empty run"},
        {"AA-BB-", "empty run"},
        {"AAB-CC", "a run of two drawings"},
        {"AA-AA", "a hyphen where the drawing stays"},
        {"BB-AA", "drawings out of the order of first use"},
        {"AA-CC", "drawings out of the order of first use"},
        {"aa-bb", "drawings are letters A to Z"},
    };
    for (const auto& [pattern, why] : cases) {
        const auto result = parseTimingPattern(pattern);
        EXPECT_FALSE(result.ok()) << pattern;
        EXPECT_NE(result.error().find(why), std::string::npos) << pattern << ": " << result.error();
    }
}

}  // namespace
}  // namespace sheets::plan
