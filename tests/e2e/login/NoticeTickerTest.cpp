// The server notice poll and the notice ticker.
#include <regex>

#include "cls/utils/StringEx.hpp"
#include "e2e/login/LoginFixture.hpp"

namespace {

using libs::utils::PushNotice;
using libs::utils::ServerNotificationUtil;

struct NoticeTickerTest : logintest::LoginRoadTest {
    PushNotice& ticker() { return road->pushNotice; }
    std::size_t polls() {
        std::size_t n = 0;
        for (const auto& entry : requests().entries()) n += entry.endpoint == "notice.txt";
        return n;
    }
    void serve(int count, const nlohmann::json& ver, const std::string& utf8) {
        // The message is served in the encoded form of utf8_encode, and the ticker is expected to
        // show the plain text again.
        const nlohmann::json body = {
            {"count", count}, {"ver", ver}, {"msg", cls::utils::StringEx::utf8_encode(utf8)}};
        e2e.server().setServerNotice(200, body.dump());
    }
    // Moves the clock on to the next poll (a minute later) and its reply.
    void nextPoll() {
        // A higher count only shows that the request went out, so the wait also needs waiting() to
        // be false. The limit is one poll period and a second more.
        const std::size_t before = polls();
        ASSERT_TRUE(e2e.runUntil([&] { return polls() > before && !road->serverNotification.waiting(); },
                                 ServerNotificationUtil::kPollMs + 1000));
        advance(16);
    }
};

TEST_F(NoticeTickerTest, TheFirstPollScrollsTheNoticeItsCountOfTimesAndStoresItsVersion) {
    const std::string text = "점검 안내: maintenance at 12:00";
    serve(2, 9, text);
    road->serverNotification.timerRequest();
    ASSERT_TRUE(runUntil([&] { return ticker().group() != nullptr; }));
    EXPECT_EQ(ticker().currentText(), text);
    EXPECT_EQ(ticker().popCount(), 2);
    EXPECT_EQ(client.auth.serverNotificationVer(), 9);
    EXPECT_EQ(libs::utils::MyAuth(platform::Files(e2e.platform().directories), client.application.auth)
                  .serverNotificationVer(),
              9);
    EXPECT_TRUE(std::regex_match(requests().entries().at(0).body, std::regex(R"([0-9]+\.[0-9]+)")));

    const double width = ticker().group()->child(1)->width();
    // One pass takes a time that depends on the text's width. After the first the count falls from
    // 2 to 1, and after the second the ticker removes its group.
    advance(PushNotice::passMs(width) + 32);
    EXPECT_EQ(ticker().popCount(), 1);
    advance(PushNotice::passMs(width));
    EXPECT_FALSE(ticker().group());

    // The same version again shows nothing; a higher one (given as a text) does.
    nextPoll();
    EXPECT_FALSE(ticker().group());
    serve(1, "12", "next");
    nextPoll();
    EXPECT_EQ(ticker().currentText(), "next");
    EXPECT_EQ(client.auth.serverNotificationVer(), 12);
}

TEST_F(NoticeTickerTest, AMissingOrUnreadableFileIsIgnoredAndTheNextPollTriesAgain) {
    road->serverNotification.timerRequest();  // 404 until set
    ASSERT_TRUE(runUntil([&] { return polls() == 1 && !road->serverNotification.waiting(); }));
    // The file is valid JSON, but its version "x" is no number, so the notice is neither shown nor
    // stored.
    e2e.server().setServerNotice(200, R"({"count": 1, "ver": "x", "msg": "no version"})");
    nextPoll();
    EXPECT_FALSE(ticker().group());
    EXPECT_FALSE(client.auth.serverNotificationVer());
    serve(1, 1, "now");
    nextPoll();
    EXPECT_EQ(ticker().currentText(), "now");
}

TEST_F(NoticeTickerTest, ASecondStartLeavesOnePoll) {
    road->serverNotification.timerRequest();
    road->serverNotification.timerRequest();
    ASSERT_TRUE(runUntil([&] { return polls() == 1; }));
    advance(ServerNotificationUtil::kPollMs);
    ASSERT_TRUE(runUntil([&] { return polls() == 2; }));
    // A poll left over from the first start would show up here as a third request.
    advance(1000);
    EXPECT_EQ(polls(), 2u);
}

TEST(PushNoticeTiming, APassLastsThirteenMillisecondsAPixelOfBarAndText) {
    // The bar adds 570 pixels to the text: (570 + 300) * 13 = 11310, and with no text 570 * 13 =
    // 7410.
    EXPECT_EQ(PushNotice::passMs(300), 11'310);
    EXPECT_EQ(PushNotice::passMs(0), 7'410);
}

}  // namespace
