/*
 * Pins the text form of a client request, "c=Command,value,...". parseBody splits such a body into
 * a name and unescaped values or gives an empty optional, escapeValue percent-encodes one value,
 * and makeBody builds a body that parseBody must read back unchanged.
 */
#include "standin/Wire.hpp"

#include <gtest/gtest.h>

namespace standin {
namespace {

struct BodyCase {
    const char* body;
    const char* command;
    std::vector<std::string> values;
};

class ParseBodyTest : public ::testing::TestWithParam<BodyCase> {};

TEST_P(ParseBodyTest, ReadsCommandAndValues) {
    const auto parsed = parseBody(GetParam().body);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->name, GetParam().command);
    EXPECT_EQ(parsed->values, GetParam().values);
}

// Commas are split before values are unescaped, so a%2Cb stays one value, "a,b". A single comma
// after the command with nothing behind it adds no value, while "c=LoginVX,a," ends in an empty
// one.
INSTANTIATE_TEST_SUITE_P(
    ClientBodies, ParseBodyTest,
    ::testing::Values(BodyCase{"c=GetServerList,", "GetServerList", {}},
                      BodyCase{"c=GetServerList", "GetServerList", {}},
                      BodyCase{"c=Upgrade,7", "Upgrade", {"7"}},
                      BodyCase{"c=DeleteNews,0,11%7c12", "DeleteNews", {"0", "11|12"}},
                      BodyCase{"c=SendMsgName,A%20B,x%3a%3as%3a%3ay", "SendMsgName", {"A B", "x::s::y"}},
                      BodyCase{"c=Gather,%2d1,,3", "Gather", {"-1", "", "3"}},
                      BodyCase{"c=LoginVX,,b", "LoginVX", {"", "b"}},
                      BodyCase{"c=LoginVX,a,", "LoginVX", {"a", ""}},
                      BodyCase{"c=Register,%ed%95%9c", "Register", {"\xed\x95\x9c"}},
                      BodyCase{"c=Name,a%2Cb", "Name", {"a,b"}}));

TEST(ParseBody, RefusesBodiesNotOfTheClientsForm) {
    // A percent sign needs two hex digits behind it, and the command must be non-empty and free of
    // spaces.
    for (const char* body : {"", "x=GetVerC,", "c=", "c=,1", "c=Get Ver,", "c=Upgrade,%", "c=Upgrade,%4",
                             "c=Upgrade,%zz", "GetVerC"}) {
        EXPECT_FALSE(parseBody(body).has_value()) << body;
    }
}

TEST(EscapeValue, KeepsOnlyLettersDigitsAndUnderscore) {
    EXPECT_EQ(escapeValue("aZ09_"), "aZ09_");
    // Escapes are written in lower-case hex, though parseBody takes upper case too.
    EXPECT_EQ(escapeValue("-1"), "%2d1");
    EXPECT_EQ(escapeValue("a b|c"), "a%20b%7cc");
    EXPECT_EQ(escapeValue("\xed\x95\x9c"), "%ed%95%9c");
}

TEST(MakeBody, RoundTripsThroughParseBody) {
    const std::vector<std::string> values = {"", "x::s::y", "3|4|5", "=&%,"};
    const auto parsed = parseBody(makeBody("Cmd", values));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->values, values);
}

}  // namespace
}  // namespace standin
