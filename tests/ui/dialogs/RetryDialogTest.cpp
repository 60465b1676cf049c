// The retry/exit dialog and the reconnecting notice, driven through the request layer with posts answered by
// hand.
#include <gtest/gtest.h>

#include "libs/model/BaseModel.hpp"
#include "support/TestClient.hpp"
#include "ui/dialogs/DialogHarness.hpp"

namespace {

using dialogtest::DialogHarness;

// Sends one request before each test, so posts()[0] exists from the start and a test begins by
// failing or answering it. The replies counter belongs to that request's callback.
struct RetryDialogTest : ::testing::Test {
    testsupport::TestClient t;
    DialogHarness h{t.client(), t.platform()};
    libs::model::BaseModel model{t.client().requests, t.client().staticDb};
    int replies = 0;

    void SetUp() override {
        model.call("GetServerList", {}, [this](const libs::model::CustomEvent&) { ++replies; });
    }
    // Gives the live list and not a copy, so entries added by a retry can be seen through it.
    std::vector<testsupport::FakePoster::Post>& posts() { return t.posts().posts; }
};

TEST_F(RetryDialogTest, RetrySendsTheSameBodyUnderANoticeThatTheReplyCloses) {
    t.posts().fail(0);
    ui::control::AlertDialog* dialog = h.top();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(DialogHarness::textOf(*dialog).find("connection to the server was lost"), std::string::npos);
    EXPECT_EQ(dialog->btn(1)->getLabel(), "Retry");
    EXPECT_EQ(dialog->btn(2)->getLabel(), "Exit");
    EXPECT_EQ(replies, 0);

    // Retry puts up the notice and sends the post again as a new entry, so the reply has to be
    // given to index 1.
    h.press(1);
    ui::control::AlertDialog* notice = h.alert.retrySC();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->btn(1)->getDisabled());
    ASSERT_EQ(posts().size(), 2u);
    EXPECT_EQ(posts()[1].body, posts()[0].body);
    h.loop().advance(200);
    h.press(1);  // the notice cannot be dismissed
    EXPECT_EQ(h.alert.retrySC(), notice);

    // An empty list is a full reply: it reaches the first caller's callback and takes the notice
    // down.
    t.posts().answer(1, "[]");
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(h.alert.retrySC(), nullptr);
    EXPECT_TRUE(notice->isClosing());
    h.loop().advance(200);
    EXPECT_TRUE(h.dialogs().empty());
}

TEST_F(RetryDialogTest, TwoFailuresInARowGiveTwoDialogsAndTheNoticeStandsUntilAReply) {
    t.posts().fail(0);
    h.press(1);
    ui::control::AlertDialog* notice = h.alert.retrySC();
    t.posts().fail(1);
    ASSERT_EQ(h.dialogs().size(), 2u);
    EXPECT_NE(h.top(), notice);  // the second retry dialog stands over the notice

    // The second retry keeps the notice that already stands instead of opening another, so a
    // single reply is enough to clear it.
    h.press(1);
    EXPECT_EQ(h.alert.retrySC(), notice);
    EXPECT_FALSE(notice->isClosing());
    ASSERT_EQ(posts().size(), 3u);
    EXPECT_EQ(posts()[2].body, posts()[0].body);
    t.posts().answer(2, "[]");
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(h.alert.retrySC(), nullptr);
}

TEST_F(RetryDialogTest, ExitEndsTheProcessAndAReplyWithoutANoticeChangesNothing) {
    t.posts().answer(0, "[]");
    EXPECT_TRUE(h.dialogs().empty());
    // The first request was answered without a retry, so there was no notice to close; this second
    // one is there to be failed.
    model.call("GetServerList", {}, [](const libs::model::CustomEvent&) {});
    t.posts().fail(1);
    h.press(2);
    EXPECT_EQ(h.exits, 1);
    // Still the two requests made by hand: choosing Exit sends nothing again.
    EXPECT_EQ(posts().size(), 2u);
}

}  // namespace
