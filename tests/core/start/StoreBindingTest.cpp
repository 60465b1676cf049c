// An App Store purchase is bound, when it starts, to whom it credits and to the account that pays; the
// binding lives with the purchase across screens, log-outs and runs, and a charge cut off or refused for good
// never leaves the purchase stuck or charged for ever.
#include <gtest/gtest.h>

#include "libs/utils/MyStore.hpp"
#include "platform/purchase/RecordingPurchaseService.hpp"
#include "support/TestClient.hpp"

namespace {

using libs::utils::MyStore;
using libs::utils::StoreOrders;
using libs::utils::StoreProofs;
using platform::Transaction;
using platform::TransactionState;

constexpr const char* kAnn = "1@server 1";
constexpr const char* kBob = "2@server 1";

struct StoreBindingTest : ::testing::Test {
    testsupport::TestClient t;
    platform::RecordingPurchaseService purchases;
    struct Sent {
        MyStore::ChargeRequest request;
        libs::service::ServiceCallback done;
    };
    std::vector<Sent> sent;
    std::vector<std::string> alerts;
    std::unique_ptr<MyStore> store;

    void SetUp() override { start(); }
    // A new run of the client on the same device: what the store kept comes back, nothing else.
    void start() {
        store.reset();
        sent.clear();
        store = std::make_unique<MyStore>(
            purchases, "iPhone OS", t.client().text, StoreOrders(platform::Files(t.directories())),
            [this](const MyStore::ChargeRequest& request, libs::service::ServiceCallback done) {
                sent.push_back({request, std::move(done)});
            },
            [this](const std::string& text) { alerts.push_back(text); });
    }
    void answer(std::size_t index, int code) {
        sent.at(index).done(libs::service::ServiceValue(nlohmann::json{{"ECode", code}}));
    }
    // The store's transaction of the n-th purchase asked for.
    Transaction paid(std::size_t n, const std::string& id) const {
        return {id, TransactionState::Purchased, purchases.purchases().at(n).at(0), "receipt-" + id, "",
                "", purchases.orderTags().at(n)};
    }
    static StoreOrders::Order giftTo(const std::string& name, const std::string& owner = kAnn) {
        return {.recipient = StoreProofs::Recipient::Named, .name = name, .owner = owner};
    }
};

TEST_F(StoreBindingTest, AGiftIsChargedToItsNameWhenTheStoreAnswersLateAndAgainInALaterRun) {
    store->enterGame({kAnn});
    store->purchase("gift.gem30", giftTo("Cat"));
    ASSERT_EQ(purchases.orderTags().size(), 1u);
    EXPECT_FALSE(purchases.orderTags()[0].empty());
    purchases.deliver(paid(0, "g1"));  // no screen attached: it closed before the store answered
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].request.order.recipient, StoreProofs::Recipient::Named);
    EXPECT_EQ(sent[0].request.order.name, "Cat");
    EXPECT_EQ(sent[0].request.receipt, "receipt-g1");
    // The process ends before the reply; the store hands the transaction over at the next start.
    start();
    purchases.deliver(paid(0, "g1"));
    EXPECT_TRUE(sent.empty()) << "not before a game is entered";
    store->enterGame({kAnn});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].request.order.name, "Cat") << "the binding came back from the device";
    answer(0, 0);
    EXPECT_EQ(purchases.finished(), std::vector<std::string>{"g1"});
    EXPECT_FALSE(
        platform::Files(t.directories()).exists(platform::DirectoryKind::Documents, StoreOrders::kFileName));
}

TEST_F(StoreBindingTest, CancellingOneOfTwoGiftsOfThePackLeavesTheOtherToItsOwnName) {
    store->enterGame({kAnn});
    store->purchase("gift.gem30", giftTo("Bob"));
    store->purchase("gift.gem30", giftTo("Cat"));
    Transaction cancelled = paid(1, "g2");
    cancelled.state = TransactionState::Cancelled;
    purchases.deliver(cancelled);
    purchases.deliver(paid(0, "g1"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].request.order.name, "Bob");
}

TEST_F(StoreBindingTest, APurchaseOfAnotherAccountWaitsForThatAccount) {
    store->enterGame({kAnn});
    store->purchase("gem30", {.owner = kAnn});
    store->leaveGame();
    store->enterGame({kBob});
    purchases.deliver(paid(0, "t1"));
    EXPECT_TRUE(sent.empty()) << "Bob is not credited with Ann's payment";
    store->chargeUnfinished();
    EXPECT_TRUE(sent.empty());
    store->leaveGame();
    store->enterGame({kAnn});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].request.order.recipient, StoreProofs::Recipient::Oneself);
}

TEST_F(StoreBindingTest, AChargeOnItsWayAtALogOutIsChargedAgainAtTheNextEntry) {
    store->enterGame({kAnn});
    store->purchase("gem30", {.owner = kAnn});
    purchases.deliver(paid(0, "t1"));
    ASSERT_EQ(sent.size(), 1u);
    store->leaveGame();  // its reply is dropped with the account
    store->enterGame({kAnn});
    ASSERT_EQ(sent.size(), 2u) << "no on-its-way mark outlives the account";
    store->chargeUnfinished();
    EXPECT_EQ(sent.size(), 2u) << "but one charge at a time";
    answer(1, 0);
    EXPECT_EQ(purchases.finished(), std::vector<std::string>{"t1"});
}

TEST_F(StoreBindingTest, ARefusalForGoodIsToldOnceAndChargedNoMoreWhileAPassingOneIsChargedAgain) {
    for (const int code : libs::utils::ChargeCodes::kFinalRefusals) {
        SCOPED_TRACE(code);
        purchases = {};
        alerts.clear();
        start();
        store->enterGame({kAnn});
        store->purchase("gift.gem30", giftTo("Gone"));
        purchases.deliver(paid(0, "g" + std::to_string(-code)));
        answer(0, code);
        EXPECT_EQ(alerts, std::vector<std::string>{t.client().text.getErrorMsg(code)});
        store->chargeUnfinished();
        store->leaveGame();
        store->enterGame({kAnn});
        EXPECT_EQ(sent.size(), 1u);
        start();  // and in a later run
        purchases.deliver(paid(0, "g" + std::to_string(-code)));
        store->enterGame({kAnn});
        EXPECT_TRUE(sent.empty());
        EXPECT_TRUE(purchases.finished().empty()) << "it stays unfinished in the store";
        EXPECT_EQ(alerts.size(), 1u);
    }
    store->purchase("gem30", {.owner = kAnn});
    purchases.deliver(paid(1, "t9"));
    answer(0, -105);  // a busy server
    store->chargeUnfinished();
    ASSERT_EQ(sent.size(), 2u);
    answer(1, 0);
    EXPECT_EQ(purchases.finished(), std::vector<std::string>{"t9"});
}

}  // namespace
