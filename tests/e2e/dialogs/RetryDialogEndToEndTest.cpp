// The retry/exit dialog against the stand-in server: a dropped connection opens it, Retry sends the same
// body again under the reconnecting notice, and the reply closes the notice.
#include <gtest/gtest.h>

#include "support/EndToEnd.hpp"
#include "ui/dialogs/DialogHarness.hpp"

namespace {

using libs::model::BaseModel;
using libs::model::CustomEvent;
using standin::FaultKind;

TEST(RetryDialogEndToEnd, TwoDroppedRequestsGiveTwoDialogsAndTheThirdSendingIsAnswered) {
    testsupport::EndToEnd e2e;
    dialogtest::DialogHarness h{e2e.client(), e2e.platform()};
    BaseModel model{e2e.client().requests, e2e.client().staticDb};
    e2e.server().faults().set("GetServerList", FaultKind::CloseConnection, 2);
    std::optional<nlohmann::json> reply;
    model.call("GetServerList", {}, [&](const CustomEvent& e) { reply = e.data; });

    ASSERT_TRUE(e2e.runUntil([&] { return h.top() != nullptr; }));
    h.press(1);
    ui::control::AlertDialog* notice = h.alert.retrySC();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(e2e.runUntil([&] { return h.dialogs().size() == 2; }));
    EXPECT_NE(h.top(), notice);
    EXPECT_FALSE(reply.has_value());

    e2e.holdReply("GetServerList");  // the notice stays while the third sending waits
    h.press(1);
    EXPECT_EQ(h.alert.retrySC(), notice);
    e2e.releaseReplies();
    ASSERT_TRUE(e2e.runUntil([&] { return reply.has_value(); }));
    EXPECT_TRUE(reply->is_array());
    EXPECT_EQ(h.alert.retrySC(), nullptr);
    e2e.loop().advance(200);
    EXPECT_TRUE(h.dialogs().empty());

    const auto log = e2e.server().requestLog().entries();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].body, log[0].body);
    EXPECT_EQ(log[2].body, log[0].body);
}

}  // namespace
