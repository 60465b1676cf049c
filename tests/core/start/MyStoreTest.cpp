/*
 * Follows a purchase from the store's delivery to the moment it is marked finished. MyStore
 * listens to a recording purchase service, sends each paid transaction to the server through a
 * function given to it, and finishes the transaction only when the reply reports success. The
 * tests play both ends: they deliver transactions by hand and answer the captured posts by index.
 * A game must have been entered before a charge is sent, which the fixture does during set-up.
 */
#include "libs/utils/MyStore.hpp"

#include <gtest/gtest.h>

#include "libs/service/Service.hpp"
#include "libs/utils/MyCommander.hpp"
#include "platform/purchase/RecordingPurchaseService.hpp"
#include "support/TestClient.hpp"

namespace {

using platform::Transaction;
using platform::TransactionState;

// Sends the charge as a real service request, so the tests see the address and body that would go
// out rather than just the call.
struct ChargeSender : libs::service::Service {
    libs::model::BaseModel model;
    ChargeSender(Client& c) : model(c.requests, c.staticDb) {}
    void coinCharge2(int code, const std::string& account, const std::string& receipt,
                     libs::service::ServiceCallback cb) {
        request(model, "CoinCharge2", {code, account, receipt}, libs::service::ValueKind::AsItCame,
                std::move(cb));
    }
};

struct MyStoreTest : ::testing::Test {
    testsupport::TestClient t;
    platform::RecordingPurchaseService purchases;
    ChargeSender charge{t.client()};
    std::vector<std::string> alerts;
    std::unique_ptr<libs::utils::MyStore> store;

    void SetUp() override {
        t.client().application.server.url = "http://game.test/";
        store = std::make_unique<libs::utils::MyStore>(
            purchases, "Android", t.client().text, libs::utils::StoreOrders(platform::Files(t.directories())),
            [this](const libs::utils::MyStore::ChargeRequest& request, libs::service::ServiceCallback cb) {
                charge.coinCharge2(request.storeCode, "", request.receipt, std::move(cb));
            },
            [this](const std::string& text) { alerts.push_back(text); });
        // Without this step a delivered purchase would be held back and no post would appear.
        store->enterGame();
    }

    static Transaction purchase(const std::string& id) {
        return {id, TransactionState::Purchased, "gem.pack.1", "receipt-" + id, "", ""};
    }
};

TEST_F(MyStoreTest, APurchaseIsFinishedOnlyAfterTheServerCreditedIt) {
    EXPECT_EQ(purchases.initCount(), 1);
    ASSERT_TRUE(purchases.deliver(purchase("t1")));
    ASSERT_EQ(t.posts().posts.size(), 1u);
    EXPECT_EQ(t.posts().posts[0].url, "http://game.test/Msg.ashx");
    // The fields are the store code, the account and the receipt: 2 for "Android", nothing for the
    // empty account, and the receipt with its hyphen escaped as %2d.
    EXPECT_EQ(t.posts().posts[0].body, "c=CoinCharge2,2,,receipt%2dt1");
    // Finishing before the reply would lose the purchase if the charge failed, because the store
    // would not deliver it again.
    EXPECT_TRUE(purchases.finished().empty());
    t.posts().answer(0, R"({"ECode":0})");
    EXPECT_EQ(purchases.finished(), (std::vector<std::string>{"t1"}));
    EXPECT_EQ(alerts, (std::vector<std::string>{"구매 완료 하였습니다."}));
}

TEST_F(MyStoreTest, AFailedOrUnansweredChargeStaysUnfinishedAndIsChargedAgainOnTheNextDelivery) {
    purchases.deliver(purchase("t2"));
    t.posts().answer(0, R"({"ECode":-1})");
    purchases.deliver(purchase("t3"));
    t.posts().answer(1, "not json");
    purchases.deliver(purchase("t4"));
    t.posts().fail(2);  // the retry dialog takes over; nothing is finished
    EXPECT_TRUE(purchases.finished().empty());
    // Three charges go wrong but two alerts appear: one for the code -1 and one for the unreadable
    // reply, which is reported as -9999. The post that failed outright adds none.
    EXPECT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[1], t.client().text.getErrorMsg(-9999));

    purchases.deliver(purchase("t2"));  // the store hands it over again at the next start
    // Index 3 is the fourth post, so the second delivery of t2 was sent anew despite its earlier
    // refusal.
    t.posts().answer(3, R"({"ECode":0})");
    EXPECT_EQ(purchases.finished(), (std::vector<std::string>{"t2"}));
}

TEST_F(MyStoreTest, APurchaseDeliveredOutsideAGameWaitsForTheNextGameEntry) {
    store->leaveGame();
    purchases.deliver(purchase("t5"));  // the store hands it over at the start, before any login
    store->chargeUnfinished();          // a gem purchase screen opening does not charge it either
    EXPECT_TRUE(t.posts().posts.empty());
    EXPECT_TRUE(alerts.empty()) << "no false failure on the login screen";
    EXPECT_TRUE(purchases.finished().empty());
    // Entering the game sends the purchase that was held back, with no new delivery from the
    // store.
    store->enterGame();
    ASSERT_EQ(t.posts().posts.size(), 1u);
    EXPECT_EQ(t.posts().posts[0].body, "c=CoinCharge2,2,,receipt%2dt5");
    t.posts().answer(0, R"({"ECode":0})");
    EXPECT_EQ(purchases.finished(), (std::vector<std::string>{"t5"}));
}

TEST_F(MyStoreTest, OtherStatesShowTheirMessageSendNothingAndFinish) {
    purchases.deliver({"c", TransactionState::Cancelled, "p", "", "", ""});
    purchases.deliver({"f", TransactionState::Failed, "p", "", "E42", "no money"});
    purchases.deliver({"r", TransactionState::Restored, "p", "old", "", ""});
    EXPECT_TRUE(t.posts().posts.empty());
    // The restored transaction is finished silently, so three deliveries give two alerts. The
    // failure text shows the code E42 and leaves out the store's own message.
    EXPECT_EQ(alerts, (std::vector<std::string>{"구매가 취소 되었습니다.", "구매에 실패 하였습니다. [E42]"}));
    EXPECT_EQ(purchases.finished(), (std::vector<std::string>{"c", "f", "r"}));
}

TEST(MyStoreRegistration, NoListenerWithoutAStoreAndTheStoreCodeByPlatform) {
    testsupport::TestClient t;
    platform::RecordingPurchaseService none;
    none.setAvailable(false);
    // The sender and the alert function can be null here because no listener is registered and
    // nothing will be delivered.
    libs::utils::MyStore store(none, "iPhone OS", t.client().text,
                               libs::utils::StoreOrders(platform::Files(t.directories())), nullptr, nullptr);
    EXPECT_EQ(none.initCount(), 0);
    EXPECT_EQ(store.storeCode(), 1);
}

TEST(MyCommander, EveryEntryPointRunsItsFunction) {
    int runs = 0;
    const auto count = [&] { ++runs; };
    libs::utils::Mycommander::build(nullptr, count);
    for (auto entry : {libs::utils::Mycommander::Logging, libs::utils::Mycommander::Quarry,
                       libs::utils::Mycommander::Mine, libs::utils::Mycommander::CollectTax,
                       libs::utils::Mycommander::ArrangeWarehouse, libs::utils::Mycommander::Donate})
        entry(count);
    libs::utils::Mycommander::Donate(nullptr);
    // One run comes from build and one from each of the six entry points, making 7. The call with
    // a null function adds nothing and must not crash.
    EXPECT_EQ(runs, 7);
}

}  // namespace
