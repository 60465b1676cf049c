/*
 * Tests the desktop bridge against the desktop notifications, web pop-up and messenger it is built
 * on, and then the recording bridge that other tests can use in its place. On the desktop bridge,
 * answers to purchases, payment listings, web views and push messages come through the event loop,
 * so the tests make a call, see that nothing has arrived, run a frame and look again. Payments
 * have a life of their own: a paid one stays listed until it is consumed, even if its answer was
 * lost or the bridge was built anew from the same file.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/bridge/DesktopNativeBridge.hpp"
#include "platform/bridge/RecordingNativeBridge.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/messenger/DesktopMessenger.hpp"
#include "platform/native/DesktopNativeUi.hpp"
#include "platform/notify/DesktopLocalNotifications.hpp"
#include "platform/store/TempDir.hpp"

namespace platform {
namespace {

using nlohmann::json;

class DesktopNativeBridgeTest : public ::testing::Test {
  protected:
    // Gives a fresh value each time, so a test can add to its copy without touching the fixture's
    // bridge.
    static DesktopBridgeConfig config() {
        DesktopBridgeConfig c;
        c.account = "player@example.com";
        return c;
    }

    ManualClock clock;
    EventLoop loop{clock, 960, 640};
    FontLibrary fonts;
    DesktopNativeUi ui{loop, fonts};
    DesktopLocalNotifications notifications{loop};
    DesktopMessenger messenger{loop, {}};
    // Declared last because it is built from the members above; it is also the first to be
    // destroyed.
    DesktopNativeBridge bridge{loop, config(), ui, notifications, messenger};
};

TEST_F(DesktopNativeBridgeTest, NotificationsAreKeptUnderTheBridgesIds) {
    // The arguments are the id, the badge, the delay in minutes, the title, the ticker and the
    // alert text.
    bridge.notification(7, 1, 90, "title", "ticker", "attendance");
    bridge.notification(1, 1, 70, "title", "ticker", "gather");
    bridge.notification(7, 1, 30, "title", "ticker", "attendance again");
    auto pending = notifications.pending();
    ASSERT_EQ(pending.size(), 2u) << "a second notification of an id replaces the first";
    // The delay of the replacing call counts: 30 minutes are 1,800,000 ms, and the 90 of the first
    // call are gone.
    EXPECT_EQ(pending[0].dueMs, 30 * 60 * 1000);
    EXPECT_EQ(pending[0].request.alert, "attendance again");
    EXPECT_EQ(pending[0].request.badge, 1);

    bridge.notificationCancel(NativeBridge::kCancelOneNotification, 7);
    ASSERT_EQ(notifications.pending().size(), 1u);
    EXPECT_EQ(notifications.pending()[0].request.alert, "gather");
    // The id plays no part when all are cancelled.
    bridge.notificationCancel(NativeBridge::kCancelAllNotifications, 0);
    EXPECT_TRUE(notifications.pending().empty());
}

// One row of the table below: the store, what its dialog is set to do, the result code the app
// must get, and whether proof of payment comes with it.
struct StoreCase {
    const char* kind;
    DesktopPurchaseOutcome outcome;
    int result;
    bool hasProof;
};

// Joins the fixture's bridge with the table, so that the test body can use both.
class DesktopBridgePurchaseTest : public DesktopNativeBridgeTest,
                                  public ::testing::WithParamInterface<StoreCase> {};

TEST_P(DesktopBridgePurchaseTest, TheStoreDialogAnswersAsTheSettingSaysOnTheNextFrame) {
    const StoreCase& c = GetParam();
    bridge.setPurchaseOutcome(c.outcome);
    const bool tstore = std::string(c.kind) == "tstore";
    std::optional<json> result;
    std::string first, second;
    // The stores order their arguments differently: "tstore" takes the transaction id and then the
    // product, "google" takes the product first and leaves the second empty.
    bridge.purchaseRequest(c.kind, tstore ? "TID-42" : "gem_100", tstore ? "gem_100" : "", "",
                           [&](const json& r, const std::string& a, const std::string& b) {
                               result = r;
                               first = a;
                               second = b;
                           });
    // The handler must not run inside the request itself, even though the outcome is already
    // known.
    EXPECT_FALSE(result);
    loop.runFrame();
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, c.result);
    // Proof comes exactly with the paid cases; a cancelled or failed purchase must leave the first
    // string empty.
    EXPECT_EQ(!first.empty(), c.hasProof);
    // For "tstore" the proof is the transaction id handed back; for "google" it is a JSON text
    // naming the product, with a signature as the second string.
    if (c.hasProof && tstore) {
        EXPECT_EQ(first, "TID-42");
    }
    if (c.hasProof && !tstore) {
        EXPECT_EQ(json::parse(first)["productId"], "gem_100");
        EXPECT_FALSE(second.empty());
    }
}

// The result codes belong to each store: a cancel is -2 for "tstore" but 1 for "google". An
// unknown store gives -1 even when the dialog is set to complete.
INSTANTIATE_TEST_SUITE_P(Stores, DesktopBridgePurchaseTest,
                         ::testing::Values(StoreCase{"tstore", DesktopPurchaseOutcome::Complete, 0, true},
                                           StoreCase{"tstore", DesktopPurchaseOutcome::Cancel, -2, false},
                                           StoreCase{"google", DesktopPurchaseOutcome::Complete, 0, true},
                                           StoreCase{"google", DesktopPurchaseOutcome::Cancel, 1, false},
                                           StoreCase{"google", DesktopPurchaseOutcome::Fail, -1, false},
                                           StoreCase{"unknown", DesktopPurchaseOutcome::Complete, -1,
                                                     false}));

TEST_F(DesktopNativeBridgeTest, APaymentIsKeptUntilConsumedAndALostAnswerLeavesItWithTheStore) {
    int answers = 0;
    const auto count = [&](const json&, const std::string&, const std::string&) { ++answers; };
    // No outcome has been set yet, so this one is paid and answered by default.
    bridge.purchaseRequest("tstore", "TID-1", "gem_100", "", count);
    // The outcome is changed between requests with no frame in between, so each request must keep
    // the one in force when it was made: paid, lost, cancelled. That gives two answers but also
    // two payments, since a lost one was still paid.
    bridge.setPurchaseOutcome(DesktopPurchaseOutcome::Lost);
    bridge.purchaseRequest("google", "gem_100", "", "", count);
    bridge.setPurchaseOutcome(DesktopPurchaseOutcome::Cancel);
    bridge.purchaseRequest("tstore", "TID-3", "gem_100", "", count);
    loop.runFrame();
    EXPECT_EQ(answers, 2) << "the lost payment is never answered";

    std::vector<NativeBridge::StorePurchase> listed;
    bool asked = false;
    bridge.unconsumedPurchases([&](const std::vector<NativeBridge::StorePurchase>& purchases) {
        asked = true;
        listed = purchases;
    });
    EXPECT_FALSE(asked) << "the answer comes on the event loop";
    loop.runFrame();
    ASSERT_EQ(listed.size(), 2u) << "the paid ones, not the cancelled one";
    EXPECT_EQ(listed[0].kind, "tstore");
    EXPECT_EQ(listed[0].first, "TID-1");
    EXPECT_EQ(listed[1].kind, "google");
    EXPECT_EQ(json::parse(listed[1].first)["productId"], "gem_100");
    EXPECT_EQ(listed[1].second, "desktop-signature");

    bridge.consumePurchase("tstore", "TID-1");
    // A payment is found by its first string, so one that matches nothing removes nothing and the
    // "google" payment stays.
    bridge.consumePurchase("google", "not a payment");
    ASSERT_EQ(bridge.unconsumed().size(), 1u);
    EXPECT_EQ(bridge.unconsumed()[0].kind, "google");
}

TEST_F(DesktopNativeBridgeTest, APaymentTakenIsKeptInItsFileWithItsPayloadForTheNextRunUntilConsumed) {
    testing::TempDir home;
    DesktopBridgeConfig kept = config();
    // The payments outlive a bridge through this file, so both bridges below must get the same
    // configuration.
    kept.paymentsFile = home.path() / "payments.json";
    {
        DesktopNativeBridge first{loop, kept, ui, notifications, messenger};
        first.setPurchaseOutcome(DesktopPurchaseOutcome::Lost);
        // The handler may be left empty.
        first.purchaseRequest("tstore", "TID-7", "gem_100", "for a friend", {});
        first.setPurchaseOutcome(DesktopPurchaseOutcome::Cancel);
        // The cancelled purchase must not reach the file; otherwise two would be listed below.
        first.purchaseRequest("google", "gem_100", "", "cancelled", {});
        EXPECT_TRUE(first.paymentsOnDisk());
    }  // the process ends before the app heard of the payment
    // This bridge makes no purchase itself, so whatever it lists was read from the file.
    DesktopNativeBridge next{loop, kept, ui, notifications, messenger};
    std::vector<NativeBridge::StorePurchase> listed;
    next.unconsumedPurchases(
        [&](const std::vector<NativeBridge::StorePurchase>& purchases) { listed = purchases; });
    loop.runFrame();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].first, "TID-7");
    EXPECT_EQ(listed[0].payload, "for a friend");
    next.consumePurchase("tstore", "TID-7");
    // A third bridge reads the file while the second is still alive, which shows that consuming
    // updates the file at once and not when the bridge is destroyed.
    EXPECT_TRUE(DesktopNativeBridge(loop, kept, ui, notifications, messenger).unconsumed().empty());
}

TEST_F(DesktopNativeBridgeTest, TheWebViewIsAPopupWhoseClosingIsReported) {
    std::optional<json> result;
    bridge.webView("https://platform.example/page?authToken=secret", [&](const json& r) { result = r; });
    loop.runFrame();
    auto popup = ui.webPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->url(), "https://platform.example/page?authToken=secret");
    // Showing the page is not an answer; the handler waits until the pop-up is closed.
    EXPECT_FALSE(result);
    ui.cancelWebPopup();
    // The closing is reported through the loop, so it takes one more frame.
    loop.runFrame();
    EXPECT_TRUE(result);
}

TEST_F(DesktopNativeBridgeTest, ValuesComeFromTheConfigurationAndPushMessagesReachTheKeptFunction) {
    EXPECT_EQ(bridge.getAccount(), "player@example.com");
    EXPECT_FALSE(bridge.getPUID().empty());
    EXPECT_FALSE(bridge.getRegistrationId().empty());
    EXPECT_EQ(&bridge.talpo(), &messenger);
    // Nobody is listening yet: the message is refused and not stored, as the list below holds only
    // the later one.
    EXPECT_FALSE(bridge.deliverPushMessage("lost"));

    std::vector<std::string> messages;
    bridge.receiveMsg([&](const json&, const std::string& message) { messages.push_back(message); });
    // True means that a receiver was there; the message itself arrives with the next frame.
    EXPECT_TRUE(bridge.deliverPushMessage("maintenance at 10:00"));
    EXPECT_TRUE(messages.empty());
    loop.runFrame();
    EXPECT_EQ(messages, std::vector<std::string>{"maintenance at 10:00"});

    bridge.tstoreCheck("OA00012345");
    EXPECT_EQ(bridge.storePagesOpened(), std::vector<std::string>{"OA00012345"});
}

TEST(RecordingNativeBridgeTest, RecordsCallsAndHandsTheTestsAnswersBack) {
    RecordingNativeBridge bridge;
    bridge.notification(6, 1, 899, "t", "k", "arena");
    bridge.notificationCancel(NativeBridge::kCancelAllNotifications, 0);
    std::vector<json> results;
    bridge.purchaseRequest(
        "google", "gem_100", "", "",
        [&](const json& r, const std::string&, const std::string&) { results.push_back(r); });
    EXPECT_EQ(bridge.getAccount(), "test@example.com");
    // This bridge has no loop, so the handler runs within the call.
    EXPECT_TRUE(bridge.answerPurchase("0", "data", "sig"));
    // A request can be answered once; the second answer finds none waiting and is not added to the
    // results.
    EXPECT_FALSE(bridge.answerPurchase(0, "", ""));
    // The answer is passed on as given: the string "0" is not turned into the number 0.
    EXPECT_EQ(results, std::vector<json>{"0"});

    ASSERT_EQ(bridge.callsNamed("notification").size(), 1u);
    EXPECT_EQ(bridge.callsNamed("notification")[0].args, json({6, 1, 899, "t", "k", "arena"}));
    // The constant is recorded by its value, so cancelling all appears as 1, followed by the
    // unused id.
    EXPECT_EQ(bridge.callsNamed("notificationCancel")[0].args, json({1, 0}));
    bridge.tstoreCheck("APP");
    // A single argument is recorded in a list as well, so the expected value has to be an array
    // and not a bare string.
    EXPECT_EQ(bridge.calls().back().args, json::array({"APP"}));

    bridge.talpo().talpoPlusFriend();
    // The messenger keeps a call list of its own, apart from the bridge's.
    EXPECT_EQ(bridge.talpo().calls(), std::vector<std::string>{"talpoPlusFriend"});
}

}  // namespace
}  // namespace platform
