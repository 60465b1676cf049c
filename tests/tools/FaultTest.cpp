/*
 * Switches faults on for a single command, GetVerC, and checks what a client then gets: a broken
 * reply, a late one or none. The parameterized test covers the faults that end at once and shows
 * that a counted fault wears off, while a fault set without a count lasts until it is cleared. The
 * stall tests build their own server with an hour-long stall and send the held request from a
 * second thread, so that the test thread can release the stall or stop the server meanwhile. They
 * wait on the request log first, because the request has to arrive before either step means
 * anything.
 */
#include <gtest/gtest.h>

#include <future>

#include "StandinFixture.hpp"
#include "standin/ErrorCode.hpp"

namespace standin::test {
namespace {

struct FaultCase {
    FaultKind kind;
    int status;  // 0: the request fails on the network
    bool json;   // the body decodes as JSON
    // Null leaves the body unchecked, while an empty string demands an empty body.
    const char* body;
};

class FaultTest : public StandinTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultTest, BreaksTheNamedCommandForTheGivenCount) {
    server().faults().set("GetVerC", GetParam().kind, 1);
    const Reply broken = post(0, "GetVerC");
    EXPECT_EQ(broken.status, GetParam().status);
    EXPECT_EQ(!broken.json.is_discarded(), GetParam().json);
    if (GetParam().body) {
        EXPECT_EQ(broken.body, GetParam().body);
    }

    // Another command is sent while GetVerC has used up its single fault, and then GetVerC itself
    // answers normally again.
    EXPECT_EQ(post(0, "GetServerList").status, 200);
    const Reply next = post(0, "GetVerC");
    EXPECT_EQ(next.status, 200);
    EXPECT_EQ(next.body, "100");
}

INSTANTIATE_TEST_SUITE_P(Kinds, FaultTest,
                         ::testing::Values(FaultCase{FaultKind::CloseConnection, 0, false, nullptr},
                                           FaultCase{FaultKind::EmptyBody, 200, false, ""},
                                           FaultCase{FaultKind::NotJson, 200, false, nullptr},
                                           FaultCase{FaultKind::Http500, 500, false, nullptr}));

TEST_F(StandinTest, FaultWithoutCountStaysUntilCleared) {
    server().faults().set("GetVerC", FaultKind::Http500);
    EXPECT_EQ(post(0, "GetVerC").status, 500);
    EXPECT_EQ(post(0, "GetVerC").status, 500);
    server().faults().clear();
    EXPECT_EQ(post(0, "GetVerC").status, 200);
}

TEST(StandinStall, HoldsTheReplyPastTheClientsTimeOutThenAnswers) {
    ServerOptions options = testOptions();
    options.settings.stall = std::chrono::hours(1);  // held until released
    StandinServer server(options);
    StandinClient client(server.start(0));
    // The count of 2 covers both requests below: the one the client gives up on and the one that
    // is released.
    server.faults().set("GetVerC", FaultKind::Stall, 2);

    client.setReadTimeout(std::chrono::milliseconds(200));
    EXPECT_EQ(client.post(0, "GetVerC").status, 0);

    client.setReadTimeout(std::chrono::seconds(10));
    // The future is declared after the client, so its destructor, which waits for the task, runs
    // while the client still exists, even when the assertion below leaves the test early.
    auto held = std::async(std::launch::async, [&client] { return client.post(0, "GetVerC"); });
    // The abandoned request is the first entry in the log, so a size of 2 means the second has
    // arrived.
    ASSERT_TRUE(server.requestLog().waitForSize(2, std::chrono::seconds(10)));
    server.faults().releaseStalls();
    const Reply late = held.get();
    EXPECT_EQ(late.status, 200);
    EXPECT_EQ(late.body, "100");
}

TEST(StandinStall, StopEndsAStalledRequest) {
    ServerOptions options = testOptions();
    options.settings.stall = std::chrono::hours(1);
    StandinServer server(options);
    StandinClient client(server.start(0));
    server.faults().set("GetVerC", FaultKind::Stall);
    // The client gives up by itself long after the stop should have ended the request, so a stop that
    // ends nothing fails here instead of waiting out the test's time limit.
    client.setReadTimeout(std::chrono::seconds(30));
    auto held = std::async(std::launch::async, [&client] { return client.post(0, "GetVerC"); });
    ASSERT_TRUE(server.requestLog().waitForSize(1, std::chrono::seconds(10)));
    server.stop();
    // Ten seconds is well below the client's 30, so a time-out on the client's side cannot pass
    // for a successful stop.
    EXPECT_EQ(held.wait_for(std::chrono::seconds(10)), std::future_status::ready)
        << "the stalled request outlived the stop";
}

}  // namespace
}  // namespace standin::test
