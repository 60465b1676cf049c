#include <gtest/gtest.h>

#include "support/EndToEnd.hpp"

namespace {

using libs::model::BaseModel;
using libs::model::CustomEvent;
using standin::FaultKind;

struct RequestFaultsTest : ::testing::Test {
    testsupport::EndToEnd e2e;
    BaseModel model{e2e.client().requests, e2e.client().staticDb};
    std::function<void()> retry;
    int dialogs = 0;

    void SetUp() override {
        e2e.client().hooks.serverConnect = [this](bool connected, std::function<void()> again) {
            if (connected) return;
            ++dialogs;
            retry = std::move(again);
        };
    }
};

TEST_F(RequestFaultsTest,
       AStalledRequestOpensTheRetryDialogAfterFiveSecondsAndTheRetryReachesTheSameCallback) {
    e2e.holdReply("GetServerList");
    int replies = 0;
    model.call("GetServerList", {}, [&](const CustomEvent& e) {
        ++replies;
        EXPECT_TRUE(e.data && e.data->is_array());
    });
    const int64_t start = e2e.clock().nowMs();
    ASSERT_TRUE(e2e.runUntil([&] { return dialogs == 1; }, 8000));
    const int64_t waited = e2e.clock().nowMs() - start;
    EXPECT_GE(waited, 5000);
    EXPECT_LT(waited, 5100);
    EXPECT_EQ(replies, 0);
    e2e.releaseReplies();

    retry();
    ASSERT_TRUE(e2e.runUntil([&] { return replies == 1; }));
    const auto log = e2e.server().requestLog().entries();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].body, log[1].body);
}

TEST_F(RequestFaultsTest, BadRepliesReachTheCallerAsAbsentAndAClosedConnectionAsAFailure) {
    std::vector<std::optional<nlohmann::json>> seen;
    const auto collect = [&](const CustomEvent& e) { seen.push_back(e.data); };
    e2e.server().faults().set("GetServerList", FaultKind::EmptyBody, 1);
    model.call("GetServerList", {}, collect);
    ASSERT_TRUE(e2e.runUntil([&] { return seen.size() == 1; }));
    e2e.server().faults().set("GetServerList", FaultKind::NotJson, 1);
    model.call("GetServerList", {}, collect);
    ASSERT_TRUE(e2e.runUntil([&] { return seen.size() == 2; }));
    e2e.server().faults().set("GetServerList", FaultKind::Http500, 1);
    model.call("GetServerList", {}, collect);
    ASSERT_TRUE(e2e.runUntil([&] { return seen.size() == 3; }));
    EXPECT_FALSE(seen[0]);
    EXPECT_FALSE(seen[1]);
    EXPECT_EQ(dialogs, 0);

    e2e.server().faults().set("GetServerList", FaultKind::CloseConnection, 1);
    model.call("GetServerList", {}, collect);
    ASSERT_TRUE(e2e.runUntil([&] { return dialogs == 1; }));
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
