/*
 * Checks the three ways in which text is made fit for a URL, a form body or a log line, with
 * tables of inputs and exact expected outputs. The first two differ on purpose in which characters
 * they keep and in the case of their hex digits, so one cannot stand in for the other.
 */
#include "platform/net/UrlEncoding.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct EncodingCase {
    std::string input;
    std::string expected;
};

TEST(UrlEncodingTest, EscapeValueKeepsOnlyLettersDigitsAndUnderscoreWithLowerCaseHex) {
    // The last row gives its length because the text starts with a NUL, which would otherwise end
    // the string at once.
    const std::vector<EncodingCase> cases = {
        {"", ""},
        {"Az09_", "Az09_"},
        {"-1", "%2d1"},
        {"a b", "a%20b"},
        {"1|2|3", "1%7c2%7c3"},
        {".~*+=&%,", "%2e%7e%2a%2b%3d%26%25%2c"},
        {"\xea\xb0\x80", "%ea%b0%80"},  // one Korean character, byte by byte
        {std::string("\0\n\x7f", 3), "%00%0a%7f"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(escapeValue(input), expected) << input;
}

TEST(UrlEncodingTest, FormEncodingFollowsHtmlForms) {
    // A space becomes "+", so a real plus sign has to become "%2B" to stay distinct.
    const std::vector<EncodingCase> cases = {
        {"Az09*-._", "Az09*-._"},
        {"a b+c", "a+b%2Bc"},
        {"x=1&y=2", "x%3D1%26y%3D2"},
        {"~/\xea\xb0\x80", "%7E%2F%EA%B0%80"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(formEncodeComponent(input), expected) << input;

    EXPECT_EQ(formEncode({{"app id", "a&b"}, {"empty", ""}, {"n", "1"}}), "app+id=a%26b&empty=&n=1");
    EXPECT_EQ(formEncode({}), "");
}

TEST(UrlEncodingTest, UrlForLogDropsQueryFragmentAndUserInformation) {
    // An "@" marks user information only ahead of the path, so "/a@b/c" stays whole. Line breaks
    // are escaped so that an address cannot start a forged log line.
    const std::vector<EncodingCase> cases = {
        {"http://h:8080/Gateway.ashx", "http://h:8080/Gateway.ashx"},
        {"http://h/p?token=abc#x", "http://h/p"},
        {"https://h/p#frag", "https://h/p"},
        {"https://user:pw@h/p", "https://h/p"},
        {"https://user:pw@h", "https://h"},
        {"https://h/a@b/c", "https://h/a@b/c"},
        {"http://h/p?next=http://u:p@x/", "http://h/p"},
        {"http://h/p\r\nINFO forged", "http://h/p%0D%0AINFO forged"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(urlForLog(input), expected) << input;
}

}  // namespace
}  // namespace platform
