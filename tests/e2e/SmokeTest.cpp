#include <gtest/gtest.h>

#include "support/EndToEnd.hpp"

namespace {

using libs::model::BaseModel;
using libs::model::CustomEvent;

TEST(EndToEnd, OneCommandOverRealHttpReachesTheServerLog) {
    testsupport::EndToEnd e2e;
    BaseModel model(e2e.client().requests, e2e.client().staticDb);
    std::optional<nlohmann::json> reply;
    model.call("GetServerList", {}, [&](const CustomEvent& e) { reply = e.data; });
    ASSERT_TRUE(e2e.runUntil([&] { return reply.has_value(); }));
    ASSERT_TRUE(reply->is_array());
    ASSERT_EQ(reply->size(), 1u);
    const auto log = e2e.server().requestLog().entries();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].command, "GetServerList");
    EXPECT_EQ(log[0].endpoint, "Gateway.ashx");
    EXPECT_EQ(log[0].body, "c=GetServerList,");
    EXPECT_FALSE(log[0].cookie);
}

TEST(EndToEnd, TheShippedTextsAreReadable) {
    testsupport::EndToEnd e2e;
    EXPECT_NE(e2e.client().text.getName("UI", "BUTTON_CONFIRM"), " ");
}

}  // namespace
