/*
 * Checks the text helpers behind the inputs: which bytes sanitizing drops, how whole characters
 * are counted, removed and masked, and what a keyboard type lets through.
 */
#include <gtest/gtest.h>

#include "platform/native/Utf8Edit.hpp"

namespace platform {
namespace {

struct SanitizeCase {
    const char* input;
    bool keepLineBreaks;
    const char* expected;
};

class SanitizeTest : public ::testing::TestWithParam<SanitizeCase> {};

TEST_P(SanitizeTest, KeepsOnlyValidPrintableCharacters) {
    EXPECT_EQ(utf8edit::sanitize(GetParam().input, GetParam().keepLineBreaks), GetParam().expected);
}

// A bad sequence is dropped by itself, and valid characters next to it stay, as the x, y and z
// cases show. The line feed depends on keepLineBreaks.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SanitizeTest,
    ::testing::Values(SanitizeCase{"plain", false, "plain"},
                      SanitizeCase{"\xed\x95\x9c\xea\xb8\x80", false, "\xed\x95\x9c\xea\xb8\x80"},
                      SanitizeCase{"a\nb\tc\x7f", false, "abc"}, SanitizeCase{"a\nb", true, "a\nb"},
                      SanitizeCase{"\xc0\xaf", false, ""},            // overlong slash
                      SanitizeCase{"\xed\xa0\x80x", false, "x"},      // surrogate half
                      SanitizeCase{"\xf4\x90\x80\x80y", false, "y"},  // past U+10FFFF
                      SanitizeCase{"z\xe2\x82", false, "z"}));        // cut off

TEST(Utf8EditTest, CountsDropsAndMasksWholeCharacters) {
    // Four bytes but two characters: one byte for the letter and three for the Korean one.
    EXPECT_EQ(utf8edit::countCharacters("a\xed\x95\x9c"), 2u);
    EXPECT_EQ(utf8edit::dropLastCharacter("a\xed\x95\x9c"), "a");
    EXPECT_EQ(utf8edit::dropLastCharacter(""), "");
    EXPECT_EQ(utf8edit::bullets("a\xed\x95\x9c"), "\u2022\u2022");
    // The comma is not taken as a decimal point but dropped, so "1,5.0e" gives "15.0".
    EXPECT_EQ(utf8edit::filterFor(InputType::Decimal, "1,5.0e"), "15.0");
    EXPECT_EQ(utf8edit::filterFor(InputType::Phone, "+82 (10) 1234-5678 x"), "+82 (10) 1234-5678 ");
}

}  // namespace
}  // namespace platform
