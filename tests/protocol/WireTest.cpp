/*
 * Checks how a command and its values become a request body, and how command names are classed as
 * message or secret commands. Both classes are plain name lookups, independent of the body.
 */
#include "libs/model/Wire.hpp"

#include <gtest/gtest.h>

namespace {

using libs::model::buildBody;
using libs::model::CommandValues;
using nlohmann::json;

// Letters, digits and underscore stay as they are, while other characters become lowercase %xx of
// their UTF-8 bytes, even '-' and '.'. Arrays are joined with an escaped "|". An empty string
// keeps its place ("c=Lead,,1"), but a null vanishes with its comma ("c=Gap,1,3").
TEST(Wire, BodiesFollowTheProtocol) {
    const struct {
        const char* command;
        CommandValues values;
        const char* body;
    } cases[] = {
        {"GetServerList", {}, "c=GetServerList,"},
        {"Upgrade", {7}, "c=Upgrade,7"},
        {"SendMsgName", {"A B", "x::s::y"}, "c=SendMsgName,A%20B,x%3a%3as%3a%3ay"},
        {"DeleteNews", {0, json::array({11, 12})}, "c=DeleteNews,0,11%7c12"},
        {"List", {json::array({3, 4, 5})}, "c=List,3%7c4%7c5"},
        {"Empty", {json::array()}, "c=Empty,"},
        {"Lead", {"", 1}, "c=Lead,,1"},
        {"Gap", {1, nullptr, 3}, "c=Gap,1,3"},
        {"Neg", {-1}, "c=Neg,%2d1"},
        {"Frac", {0.5, 0.07 * 100}, "c=Frac,0%2e5,7"},
        {"Big", {int64_t{12345678901234567}}, "c=Big,12345678901234567"},
        {"Korean", {"가"}, "c=Korean,%ea%b0%80"},
        {"Plain", {"AZaz09_"}, "c=Plain,AZaz09_"},
    };
    for (const auto& c : cases) EXPECT_EQ(buildBody(c.command, c.values), c.body) << c.command;
}

// Names are case-sensitive, as "sendmsg" shows. The two classes overlap: CoinCharge is in both.
TEST(Wire, MessageAndSecretCommands) {
    for (const char* name :
         {"SendMsg", "SendMsgName", "CoinCharge", "CoinCharge2", "CoinChargeFriend", "CoinChargeName"})
        EXPECT_TRUE(libs::model::isMessageCommand(name)) << name;
    EXPECT_FALSE(libs::model::isMessageCommand("GetUserInfo"));
    EXPECT_FALSE(libs::model::isMessageCommand("sendmsg"));
    for (const char* name : {"Login", "LoginVX", "LoginCheckVX", "Register", "GetUserName", "CoinCharge",
                             "CoinCharge2", "CoinChargeFriend", "CoinChargeName", "CoinChargeTry", "GetTId"})
        EXPECT_TRUE(libs::model::isSecretCommand(name)) << name;
    EXPECT_FALSE(libs::model::isSecretCommand("Upgrade"));
}

}  // namespace
