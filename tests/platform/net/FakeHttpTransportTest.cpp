/*
 * Pins down how the fake transport behaves, so that tests built on it can rely on the same rules
 * as with a real one. Canned replies are queued first and requests are sent next, but completions
 * run once the loop is driven by hand on a manual clock. The helper collects reply bodies or error
 * texts in one shared list, whose order and content the tests compare. No network is involved;
 * downloads write to a temporary directory.
 */
#include "doubles/FakeHttpTransport.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/loop/EventLoop.hpp"
#include "platform/store/TempDir.hpp"
#include "platform/time/Clock.hpp"

namespace platform {
namespace {

class FakeHttpTransportTest : public ::testing::Test {
  protected:
    // Members are built in the order of their declaration, which is why the directory precedes the
    // files, the clock the loop, and both the files and the loop the transport that uses them.
    FakeHttpTransportTest()
        : files_({temp_.path() / "res", temp_.path() / "docs", temp_.path() / "tmp"}),
          loop_(clock_, 320, 480),
          http_(loop_, files_) {}

    // Sends a POST whose completion records the reply body (or the error) in `results_`.
    RequestId post(const std::string& body) {
        return http_.send(
            HttpRequest::post("http://game.test/Gateway.ashx", body, {}, 5'000),
            [this](const HttpResponse& r) { results_.push_back(r.isReply() ? r.body : r.error); });
    }

    testing::TempDir temp_;
    Files files_;
    ManualClock clock_;
    EventLoop loop_;
    FakeHttpTransport http_;
    std::vector<std::string> results_;
};

TEST_F(FakeHttpTransportTest, AnswersOnTheLoopInSendOrderAndLogsEachRequest) {
    http_.queueReply(200, "first");
    http_.queueReply(500, "second");
    post("c=A,");
    post("c=B,1");
    EXPECT_TRUE(results_.empty());  // never inside send

    // Advancing by zero is enough to deliver both answers, since a canned reply takes no time on
    // the clock.
    loop_.advance(0);

    // The 500 adds its body and not an error text, because an error status still counts as a
    // reply.
    EXPECT_EQ(results_, (std::vector<std::string>{"first", "second"}));
    ASSERT_EQ(http_.requests().size(), 2u);
    EXPECT_EQ(http_.requests()[1].request.body, "c=B,1");
    EXPECT_EQ(http_.requests()[1].request.method, HttpMethod::Post);
}

TEST_F(FakeHttpTransportTest, ARequestWithoutAnAnswerTimesOutOnTheLoopsClock) {
    post("c=A,");
    // The helper sets a limit of 5000 ms. At 4990 the request is still waiting, and one more frame
    // carries the clock past the limit.
    loop_.advance(4'990);
    EXPECT_TRUE(results_.empty());
    EXPECT_EQ(http_.waitingCount(), 1u);

    loop_.advance(EventLoop::kFrameMs);

    EXPECT_EQ(results_, std::vector<std::string>{"timed out after 5000 ms"});
}

TEST_F(FakeHttpTransportTest, ARequestSentFromACompletionIsAnsweredOnTheNextPoll) {
    http_.queueReply(200, "first");
    http_.queueReply(200, "retry");
    http_.send(HttpRequest::get("http://game.test/a"), [this](const HttpResponse&) { post("c=A,"); });

    loop_.runFrame();
    // The first completion records nothing itself; it posts the next request, which must wait for
    // another poll even though its reply is already queued. Answering it in the same frame could
    // loop without end if completions kept sending.
    EXPECT_TRUE(results_.empty());
    EXPECT_EQ(http_.waitingCount(), 1u);
    loop_.runFrame();

    EXPECT_EQ(results_, std::vector<std::string>{"retry"});
}

TEST_F(FakeHttpTransportTest, CancelledRequestsNeverComplete) {
    http_.queueReply(200, "first");
    http_.queueReply(200, "second");
    http_.queueReply(200, "third");
    const auto waiting = post("waiting");
    EXPECT_TRUE(http_.cancel(waiting));
    // Captured by reference and filled in after the send below. This works because the completion
    // reads it when the loop runs, not inside send.
    RequestId later = 0;
    // Both answered in the same poll: the first cancels the second before its completion runs.
    http_.send(HttpRequest::get("http://game.test/a"),
               [&](const HttpResponse&) { EXPECT_TRUE(http_.cancel(later)); });
    later = post("later");

    loop_.runFrame();

    EXPECT_TRUE(results_.empty());
    // The id was used up by the cancel inside the completion, so it is unknown by now.
    EXPECT_FALSE(http_.cancel(later));
    EXPECT_EQ(http_.waitingCount(), 0u);
}

TEST_F(FakeHttpTransportTest, DownloadsStoreTheBodyOfSuccessfulRepliesOnly) {
    http_.queueReply(200, "tune");
    http_.queueReply(404, "no such file");
    std::vector<HttpResponse> responses;
    for (const char* name : {"a.mp3", "b.mp3"})
        http_.send(
            HttpRequest::downloadTo("http://cdn.test/" + std::string(name), DirectoryKind::Documents, name),
            [&](const HttpResponse& r) { responses.push_back(r); });

    loop_.advance(0);

    ASSERT_EQ(responses.size(), 2u);
    EXPECT_TRUE(responses[0].succeeded());
    // "docs" is the second directory given to the files object, the one that serves as Documents.
    EXPECT_EQ(responses[0].storedFile, temp_.path() / "docs" / "a.mp3");
    EXPECT_EQ(files_.read(DirectoryKind::Documents, "a.mp3"), "tune");
    EXPECT_EQ(responses[1].status, 404);
    // The 404 had a body too, but an error text must not end up stored as if it were the file.
    EXPECT_FALSE(files_.exists(DirectoryKind::Documents, "b.mp3"));
}

TEST_F(FakeHttpTransportTest, RefusesMalformedRequestsWithoutUsingACannedReply) {
    // One reply for two requests: if the refused one used it up, "good" would be left without an
    // answer.
    http_.queueReply(200, "for the good one");
    http_.send(HttpRequest::get("ftp://game.test/"), [this](const HttpResponse& r) {
        results_.push_back(std::string(httpResultKindName(r.kind)));
    });
    post("good");

    loop_.advance(0);

    EXPECT_EQ(results_, (std::vector<std::string>{"invalid request", "for the good one"}));
}

}  // namespace
}  // namespace platform
