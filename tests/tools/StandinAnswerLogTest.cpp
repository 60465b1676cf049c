#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <future>
#include <sstream>

#include "StandinFixture.hpp"

namespace standin::test {
namespace {

double monotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Answer {
    std::string command;
    double receivedMs = 0;
    double answeredMs = 0;
};

class StandinAnswerLogTest : public SavedStandinTest {
  protected:
    void SetUp() override {
        SavedStandinTest::SetUp();
        options_.answerLog = dir_ / "answers.log";
        startServer(options_);
    }

    // The lines in the order the requests arrived (each connection's thread writes its own once it has
    // answered).
    std::vector<Answer> answers() {
        std::vector<Answer> out;
        std::ifstream in(dir_ / "answers.log");
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            std::string kind;
            Answer answer;
            fields >> kind >> answer.command >> answer.receivedMs >> answer.answeredMs;
            EXPECT_EQ(kind, "answer") << line;
            EXPECT_TRUE(fields && fields.peek() == EOF) << line;
            out.push_back(answer);
        }
        std::ranges::sort(out, {}, &Answer::receivedMs);
        return out;
    }
};

TEST_F(StandinAnswerLogTest, EachAnswerIsTimedFromItsArrivalToItsWrittenReplyOnTheMonotonicClock) {
    const double before = monotonicMs();
    post(0, "GetServerList");
    postBody(0, "garbage");
    httplib::Client("127.0.0.1", server().port()).Get("/s/notice.txt?1234");
    // A reply held in the server is timed when it is written, not when its command was handled.
    server().faults().hold("GetVerC");
    auto held = std::async(std::launch::async, [this] { return post(0, "GetVerC"); });
    while (server().faults().waiting() == 0) std::this_thread::yield();
    const double released = monotonicMs();
    server().faults().releaseStalls();
    EXPECT_TRUE(held.get().json.is_number());
    const double after = monotonicMs();

    server().stop();  // each connection's thread has written its line
    const auto logged = answers();
    ASSERT_EQ(logged.size(), 4u);
    const char* commands[] = {"GetServerList", "/Gateway.ashx", "/s/notice.txt", "GetVerC"};
    double last = before;
    for (std::size_t i = 0; i < logged.size(); ++i) {
        EXPECT_EQ(logged[i].command, commands[i]);
        EXPECT_LE(last, logged[i].receivedMs) << commands[i];
        EXPECT_LE(logged[i].receivedMs, logged[i].answeredMs) << commands[i];
        EXPECT_LE(logged[i].answeredMs, after) << commands[i];
        last = logged[i].answeredMs;
    }
    EXPECT_LT(logged[3].receivedMs, released);
    EXPECT_GE(logged[3].answeredMs, released);
}

TEST_F(StandinAnswerLogTest, AnAnswerLogThatCannotBeWrittenStopsTheServerFromStarting) {
    ServerOptions options = testOptions();
    options.answerLog = dir_ / "missing-folder" / "answers.log";
    EXPECT_THROW(StandinServer{std::move(options)}, std::runtime_error);
}

}  // namespace
}  // namespace standin::test
