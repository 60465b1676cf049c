// The gem purchase: the recorded road of each store, the store results and their messages, gifts to a
// friend, and a paid purchase that is never lost (kept bridge proofs, App Store transactions finished only
// after credit).
#include <gtest/gtest.h>

#include <filesystem>

#include "libs/model/Wire.hpp"
#include "libs/utils/StoreProofs.hpp"
#include "platform/store/Files.hpp"
#include "ui/gems/GemsFixture.hpp"
#include "ui/popup/Charge.hpp"

namespace {

using gemstest::json;
using libs::model::buildBody;
using platform::Transaction;
using platform::TransactionState;

// Holds one purchase screen over the fixture's fake server, store and bridge. Tests play the
// outside world by answering posts, bridge calls and store deliveries one step at a time.
struct ChargeTest : gemstest::GemsFixture {
    // Built on first use and then reused across openings. A test that restarts the client resets
    // charge_ first, so that the next call builds a screen for the new client.
    ui::popup::Charge& charge() {
        if (!charge_) charge_ = std::make_unique<ui::popup::Charge>(client());
        return *charge_;
    }
    // Counts the calls of the completion callback, which is how tests tell a credited purchase
    // from a refused one.
    int done = 0;
    void open(int storeType) {
        // An active screen is closed and given time to go, so tests can call this again as "the
        // next opening" without closing it themselves.
        if (charge_ && charge_->activity()) {
            charge_->close();
            loop().advance(250);
        }
        client().application.constant.STORE_TYPE = storeType;
        charge().open([this] { ++done; });
        loop().advance(250);
    }
    std::string product(std::size_t pack = 0) { return charge().packs().at(pack).productId; }
    // A successful reply with the user record, whose coin value is the new total and not the
    // amount added.
    json credited(int64_t coin) { return {{"ECode", 0}, {"User", user(coin)}}; }
    // A T store payment up to the bridge's answer of `result`.
    void payOnTStore(const json& result, const std::string& tid = "TID1") {
        // The order is fixed: the tap asks the server for a transaction id, its answer brings up
        // the system alert, and only "Yes" there reaches the bridge.
        charge().tapPack(0);
        answer("GetTId", tid);
        ASSERT_TRUE(tapSystemAlert(0));
        ASSERT_TRUE(bridge.answerPurchase(result, tid, ""));
        loop().advance(20);
    }
    // Reads the proofs from the client of the moment, so after a restart it shows what the new
    // client knows.
    std::vector<libs::utils::StoreProofs::Proof> kept() { return client().storeProofs.kept(); }

    // As a member of the derived struct it is destroyed before the fixture whose client it refers
    // to.
    std::unique_ptr<ui::popup::Charge> charge_;
};

TEST_F(ChargeTest, TheTStoreRoadIsExactAndACreditRefreshesTheGemsOnce) {
    open(2);
    ASSERT_EQ(charge().packButtons().size(), 4u);
    EXPECT_EQ(charge().labelMoney()->text(), "50");
    // Marks where the purchase begins, so that posts made while opening do not enter the exact
    // comparison below.
    const std::size_t from = poster.posts.size();
    charge().tapPack(0);
    answer("GetTId", "TID1");
    const auto systemAlerts = nativeUi().alerts();
    ASSERT_EQ(systemAlerts.size(), 1u);
    EXPECT_EQ(systemAlerts[0]->message(), uiDesc("TEXT_CHARGE_CONFIRM_ALERT", {"1100"}));
    EXPECT_EQ(systemAlerts[0]->buttons(), (std::vector<std::string>{"Yes", "NO"}));
    ASSERT_TRUE(tapSystemAlert(0));
    ASSERT_EQ(bridge.callsNamed("purchaseRequest").size(), 1u);
    // The server's transaction id goes to the store with the product, and the same id is later the
    // proof in the charge.
    EXPECT_EQ(bridge.callsNamed("purchaseRequest")[0].args, json({"tstore", "TID1", "standin.gem30.s2"}));
    EXPECT_TRUE(nativeUi().activityIndicatorShown());
    ASSERT_TRUE(bridge.answerPurchase(0, "TID1", ""));
    loop().advance(20);
    EXPECT_FALSE(nativeUi().activityIndicatorShown());
    // The try is announced before the store is asked and carries an empty account on this road;
    // the charge follows only after the store's success and carries the bridge's account.
    EXPECT_EQ(bodies(from),
              (std::vector<std::string>{buildBody("GetTId", {}),
                                        buildBody("CoinChargeTry", {2, "standin.gem30.s2", ""}),
                                        buildBody("CoinCharge2", {2, bridge.account, "TID1"})}));
    EXPECT_EQ(poster.posts.back().url, "http://game.test/Msg.ashx");
    // The proof is stored before the server replies, so a process that ends between payment and
    // credit still has something to charge with.
    EXPECT_EQ(kept().size(), 1u) << "kept until credited";
    answer("CoinCharge2", credited(80));
    EXPECT_EQ(charge().labelMoney()->text(), "80");
    EXPECT_EQ(client().masterData.User["Coin"], 80);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(alerts.back(), ui("CHARGE_BUY_COMPLETION"));
    EXPECT_TRUE(kept().empty());
    EXPECT_TRUE(charge().activity()) << "the screen stays open";
}

TEST_F(ChargeTest, TStoreAndGoogleFailuresShowTheirTexts) {
    open(2);
    charge().tapPack(0);
    // A negative number in place of a transaction id is an error code. The try still goes out, but
    // no system alert appears and so no payment can start.
    answer("GetTId", "-5");
    EXPECT_EQ(postsOf("CoinChargeTry"), 1u) << "sent all the same";
    EXPECT_TRUE(nativeUi().alerts().empty());
    EXPECT_EQ(alerts.back(), client().text.getErrorMsg(-5));

    struct Case {
        json result;
        std::string shown;
    };
    // The store's result may come as a number or as text, and 7 and "7" must read the same. Only
    // -2 counts as a cancel; the other codes are shown in brackets.
    for (const Case& c : {Case{-2, uiDesc("TEXT_CHARGE_CANCEL")}, Case{7, ui("CHARGE_BUY_FAIL") + "(7)"},
                          Case{"7", ui("CHARGE_BUY_FAIL") + "(7)"}}) {
        SCOPED_TRACE(c.result.dump());
        payOnTStore(c.result);
        EXPECT_EQ(alerts.back(), c.shown);
    }
    open(5);
    charge().tapPack(1);
    // Google purchases have no server transaction id, so the id in the answer is empty.
    ASSERT_TRUE(bridge.answerPurchase(9, "", ""));
    loop().advance(20);
    EXPECT_EQ(alerts.back(), ui("CHARGE_BUY_FAIL") + "(9)");
    // Counted over both stores: no failed payment has led to a charge.
    EXPECT_EQ(postsOf("CoinCharge2"), 0u);
}

TEST_F(ChargeTest, GooglePlaySendsTheSignedDataAndSignatureJoinedByATab) {
    open(5);
    const std::size_t from = poster.posts.size();
    charge().tapPack(1);
    EXPECT_EQ(bridge.callsNamed("purchaseRequest")[0].args, json({"google", "standin.gem100.s5", ""}));
    // Success arrives here as the text "0" and must be taken like the number 0.
    ASSERT_TRUE(bridge.answerPurchase("0", "{\"productId\":\"standin.gem100.s5\"}", "sig"));
    loop().advance(20);
    // There is no GetTId on this road. The signed data and the signature travel as one proof, and
    // the tab between them is part of what is sent.
    EXPECT_EQ(
        bodies(from),
        (std::vector<std::string>{
            buildBody("CoinChargeTry", {5, "standin.gem100.s5", bridge.account}),
            buildBody("CoinCharge2", {5, bridge.account, "{\"productId\":\"standin.gem100.s5\"}\tsig"})}));
    // A refused charge touches neither the user record nor the label, and the completion callback
    // does not run.
    answer("CoinCharge2", {{"ECode", -105}});
    EXPECT_EQ(alerts.back(), ui("CHARGE_BUY_FAIL"));
    EXPECT_EQ(client().masterData.User["Coin"], 50) << "nothing changes";
    EXPECT_EQ(charge().labelMoney()->text(), "50");
    EXPECT_EQ(done, 0);
}

TEST_F(ChargeTest, AGiftToAFriendIsConfirmedWithNameAndGemsAndCreditsTheFriend) {
    // Set before opening, because the target decides which packs the screen offers.
    client().var.chargeInfo = {ui::var::ChargeInfo::kForFriend, 42, "Bob"};
    open(2);
    EXPECT_EQ(product(), "standin.gift.gem30.s2") << "the gift packs";
    charge().tapPack(0);
    ASSERT_NE(topDialog(), nullptr);
    EXPECT_NE(textOf(*topDialog()).find(uiDesc("TEXT_COIN_FRIEND_PRESENT", {"Bob", 30})), std::string::npos);
    // Counted with the dialog already open, so only a post caused by the cancel button would
    // change it.
    const std::size_t before = poster.posts.size();
    pressDialog(2);
    EXPECT_EQ(poster.posts.size(), before) << "cancel sends nothing";
    charge().tapPack(0);
    pressDialog(1);
    answer("GetTId", "TID9");
    tapSystemAlert(0);
    bridge.answerPurchase(0, "TID9", "");
    loop().advance(20);
    // A gift uses its own command, with the friend's id 42 between the account and the proof.
    EXPECT_EQ(poster.posts.back().body, buildBody("CoinChargeFriend", {2, bridge.account, 42, "TID9"}));
}

TEST_F(ChargeTest, AKeptFileThatDoesNotParseIsSetAsideAndTheNextProofIsKept) {
    const platform::Files files(platform.directories);
    using libs::utils::StoreProofs;
    // The broken file is in place before the proof store has to keep anything, so the payment
    // below meets it.
    ASSERT_TRUE(files.write(platform::DirectoryKind::Documents, StoreProofs::kFileName, "{broken"));
    open(2);
    payOnTStore(0, "TID3");
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_EQ(kept()[0].proof, "TID3");
    // The unreadable text is moved to another name unchanged, so keeping the new proof does not
    // wipe out whatever it held.
    EXPECT_EQ(files.read(platform::DirectoryKind::Documents, "store-proofs.unreadable.json"), "{broken");
}

TEST_F(ChargeTest, TheGemShortageOfAPricedActionOpensThePurchaseForOneself) {
    // A friend target left over from an earlier gift. If it stayed, the gems bought for this
    // shortage would go to Bob.
    client().var.chargeInfo = {ui::var::ChargeInfo::kForFriend, 42, "Bob"};
    // With no gems at all, the priced action must end in the shortage dialog.
    client().masterData.update(user(0));
    client().magicGem.create(libs::enum_::MagicGemType::ARRANGE, [] {});
    pressDialog(1);  // execute
    pressDialog(1);  // the shortage dialog's charge
    EXPECT_EQ(client().var.chargeInfo.type, ui::var::ChargeInfo::kForOneself);
    EXPECT_NE(textOf(loop().stage().root()).find("33000"), std::string::npos) << "the gem packs show";
}

TEST_F(ChargeTest, StoreTypesThreeAndFourShowPricesButBuyNothing) {
    // The screen opens and lists prices for these types, but a tap reaches neither the server nor
    // the bridge.
    for (int storeType : {3, 4}) {
        open(storeType);
        EXPECT_EQ(charge().packs()[0].price, "1100");
        const std::size_t before = poster.posts.size();
        charge().tapPack(0);
        EXPECT_EQ(poster.posts.size(), before);
        EXPECT_TRUE(bridge.callsNamed("purchaseRequest").empty());
    }
}

// Passing false sets the fixture up without the bridge, the state in which no native purchase can
// be made.
struct ChargeWithoutBridgeTest : gemstest::GemsFixture {
    ChargeWithoutBridgeTest() : GemsFixture(false) {}
};

TEST_F(ChargeWithoutBridgeTest, GooglePlayWithoutTheBridgeSendsNothing) {
    client().application.constant.STORE_TYPE = 5;
    ui::popup::Charge charge(client());
    charge.open();
    loop().advance(250);
    const std::size_t before = poster.posts.size();
    charge.tapPack(0);
    // The missing bridge is noticed before the try is sent, so the server hears nothing of a
    // purchase that cannot happen.
    EXPECT_EQ(poster.posts.size(), before);
    EXPECT_EQ(alerts.back(), uiDesc("TEXT_CHARGE_NATIVE_FAIL"));
    // The screen is a local object here, so it is closed and the loop run on before it goes out of
    // scope.
    charge.close();
    loop().advance(250);
}

TEST_F(ChargeTest, AnAppStorePurchaseOfAnotherProductIsChargedAndFinishedOnlyAfterCredit) {
    open(1);
    // The pack tapped is the 100 gem one, while the transaction delivered below is for 30. What
    // arrives is charged by its receipt, whatever was asked for last.
    charge().tapPack(1);
    ASSERT_EQ(store.purchases().size(), 1u);
    EXPECT_EQ(store.purchases()[0], std::vector<std::string>{"standin.gem100.s1"});
    // A purchase left over from an earlier run arrives instead.
    ASSERT_TRUE(
        store.deliver({"old", TransactionState::Purchased, "standin.gem30.s1", "receipt-old", "", ""}));
    // The charge begins with 2 and an empty account on the App Store road too, although STORE_TYPE
    // is 1 here.
    EXPECT_EQ(poster.posts.back().body, buildBody("CoinCharge2", {2, "", "receipt-old"}));
    // Finishing before the credit would make the store forget the transaction, and a failed charge
    // could then not be repeated from it.
    EXPECT_TRUE(store.finished().empty());
    answer("CoinCharge2", credited(80));
    EXPECT_EQ(store.finished(), std::vector<std::string>{"old"});
    EXPECT_EQ(alerts.back(), ui("CHARGE_BUY_COMPLETION"));
    EXPECT_EQ(done, 1);

    // Nothing was paid in a cancelled or failed transaction, so there is no credit to wait for and
    // it is finished at once. The store's own code and text, "E1" and "declined", are not part of
    // the message shown.
    store.deliver({"c", TransactionState::Cancelled, "standin.gem100.s1", "", "", ""});
    EXPECT_EQ(alerts.back(), ui("CHARGE_BUY_CANCEL"));
    store.deliver({"f", TransactionState::Failed, "standin.gem100.s1", "", "E1", "declined"});
    EXPECT_EQ(alerts.back(), ui("CHARGE_BUY_ERROR"));
    EXPECT_EQ(store.finished(), (std::vector<std::string>{"old", "c", "f"}));
    // With purchases switched off, the tap ends in a system alert, not in the game's own alert
    // box.
    store.setCanMakePurchases(false);
    charge().tapPack(0);
    ASSERT_FALSE(nativeUi().alerts().empty());
    EXPECT_EQ(nativeUi().alerts().back()->message(),
              "Store purchases are not available, please try again later");
}

// How the first charge of a payment fails.
enum class Loss { ErrorReply, UndecodableReply, NetworkFailure, Restart };

// One row of the store and failure table; the name becomes part of the test's name, so it must be
// unique and made of letters and digits.
struct LostPurchaseCase {
    const char* name;
    int storeType;
    Loss loss;
};

// Runs the same story for each store, with pay() hiding how differently the stores deliver their
// proof.
struct LostPurchaseTest : ChargeTest, ::testing::WithParamInterface<LostPurchaseCase> {
    void pay(int storeType) {
        if (storeType == 2) {
            // Each road stops at the point where the first CoinCharge2 has been posted and waits
            // for its reply.
            payOnTStore(0, "TID7");
        } else if (storeType == 5) {
            charge().tapPack(0);
            bridge.answerPurchase(0, "data", "sig");
            loop().advance(20);
        } else {
            charge().tapPack(0);
            store.deliver({"t1", TransactionState::Purchased, product(), "receipt-1", "", ""});
        }
    }
};

TEST_P(LostPurchaseTest, ThePaymentIsChargedAgainUntilCreditedAndThenNoMore) {
    const LostPurchaseCase& c = GetParam();
    open(c.storeType);
    pay(c.storeType);
    // Later counts are measured from this post, since the number of posts before it differs from
    // store to store.
    const std::size_t first = lastIndexOf("CoinCharge2");
    // Copied, not referenced, because further posts may move the elements of the list.
    const std::string sent = poster.posts.at(first).body;
    switch (c.loss) {
        case Loss::ErrorReply:
            answer("CoinCharge2", {{"ECode", -105}});
            break;
        case Loss::UndecodableReply:
            answerText("CoinCharge2", "<html>busy</html>");
            break;
        // The network failure hands the test a retry function through the hook. Calling it stands
        // for the player accepting the retry dialog, so the screen is not closed for this case.
        case Loss::NetworkFailure: {
            std::function<void()> retry;
            client().hooks.serverConnect = [&retry](bool connected, std::function<void()> again) {
                if (!connected) retry = std::move(again);
            };
            poster.fail(first);
            loop().advance(20);
            ASSERT_TRUE(retry);
            retry();  // the retry dialog sends the same command again
            loop().advance(20);
            break;
        }
        case Loss::Restart:
            break;  // the process ends before the reply
    }
    if (c.loss == Loss::NetworkFailure) {
        // answered below, through the retry
    } else if (c.loss == Loss::Restart) {
        // The screen must be gone before restart(), because it refers to the client that is
        // replaced there.
        charge().close();
        loop().advance(250);
        charge_.reset();
        restart(c.storeType);
        if (c.storeType == 1) {  // the store hands an unfinished transaction over again at the start
            store.deliver({"t1", TransactionState::Purchased, "standin.gem30.s1", "receipt-1", "", ""});
            EXPECT_EQ(poster.posts.size(), first + 1) << "nothing is charged on the login screen";
            EXPECT_TRUE(alerts.empty());
        }
        // Entering a game is the moment when kept proofs are charged; for the App Store it also
        // picks up the transaction delivered on the login screen.
        ui::chargeKeptPayments(client());  // the game is entered
    } else {
        charge().close();
        loop().advance(250);
        open(c.storeType);  // the next opening charges it again
    }
    ASSERT_GT(poster.posts.size(), first + 1);
    // The whole body must match, so store type, account and proof all survive the failure or the
    // restart unchanged.
    EXPECT_EQ(poster.posts.back().body, sent) << "the same proof again";
    answer("CoinCharge2", credited(80));
    // The App Store road stores no user record.
    EXPECT_EQ(client().masterData.User["Coin"].get<int>(), c.storeType == 1 ? 50 : 80);
    if (c.storeType == 1) {
        EXPECT_EQ(store.finished(), std::vector<std::string>{"t1"});
    }
    EXPECT_TRUE(kept().empty());

    const std::size_t charges = postsOf("CoinCharge2");
    // Both triggers, an opening and a game entry, are tried after the credit, since either one
    // would charge a proof that was still kept.
    open(c.storeType);
    ui::chargeKeptPayments(client());
    EXPECT_EQ(postsOf("CoinCharge2"), charges) << "nothing is charged once credited";
    if (c.storeType == 1) {
        EXPECT_EQ(store.finished().size(), 1u);
    }
}

// Three stores times four failures give twelve cases. The App Store relies on its unfinished
// transaction where the other two rely on the kept proof.
INSTANTIATE_TEST_SUITE_P(StoreTypes, LostPurchaseTest,
                         ::testing::Values(LostPurchaseCase{"TStoreErrorReply", 2, Loss::ErrorReply},
                                           LostPurchaseCase{"TStoreUndecodable", 2, Loss::UndecodableReply},
                                           LostPurchaseCase{"TStoreNetwork", 2, Loss::NetworkFailure},
                                           LostPurchaseCase{"TStoreRestart", 2, Loss::Restart},
                                           LostPurchaseCase{"GoogleErrorReply", 5, Loss::ErrorReply},
                                           LostPurchaseCase{"GoogleUndecodable", 5, Loss::UndecodableReply},
                                           LostPurchaseCase{"GoogleNetwork", 5, Loss::NetworkFailure},
                                           LostPurchaseCase{"GoogleRestart", 5, Loss::Restart},
                                           LostPurchaseCase{"AppStoreErrorReply", 1, Loss::ErrorReply},
                                           LostPurchaseCase{"AppStoreUndecodable", 1, Loss::UndecodableReply},
                                           LostPurchaseCase{"AppStoreNetwork", 1, Loss::NetworkFailure},
                                           LostPurchaseCase{"AppStoreRestart", 1, Loss::Restart}),
                         [](const ::testing::TestParamInfo<LostPurchaseCase>& info) {
                             // Turns a failing case into a readable name such as LostPurchaseTest
                             // with TStoreRestart, where gtest would otherwise print an index.
                             return std::string(info.param.name);
                         });

TEST_F(ChargeTest, AProofIsDroppedOnlyWhenCreditedOrCreditedBeforeAndEveryOtherRefusalKeepsIt) {
    using libs::utils::StoreProofs;
    open(2);
    payOnTStore(0, "TID1");
    // This code means the server has already credited the proof, for instance when an earlier
    // reply was lost. It counts as success: the proof is dropped and the player sees the
    // completion text.
    answer("CoinCharge2", {{"ECode", -7022}});  // credited before
    EXPECT_TRUE(kept().empty());
    EXPECT_EQ(alerts.back(), ui("CHARGE_BUY_COMPLETION"));

    payOnTStore(0, "TID2");
    // An expired session, maintenance, a busy server, an unknown code: none loses the payment.
    for (const int refusal : {-1, -2, -105, -3, -9999, -4}) {
        SCOPED_TRACE(refusal);
        // Each round answers the charge in flight, and the chargeKeptPayments call at its end
        // posts the one that the next round answers. After six refusals a seventh charge is still
        // waiting, and it is the one credited below.
        answer("CoinCharge2", {{"ECode", refusal}});
        ASSERT_EQ(kept().size(), 1u);
        EXPECT_EQ(alerts.back(), ui("CHARGE_BUY_FAIL"));
        ui::chargeKeptPayments(client());
        EXPECT_EQ(poster.posts.back().body, buildBody("CoinCharge2", {2, bridge.account, "TID2"}));
    }
    answer("CoinCharge2", credited(80));
    EXPECT_TRUE(kept().empty());
    // The store is told only after the credit. Until then it can still list the payment as
    // unconsumed, which is a second way to find it again.
    EXPECT_EQ(bridge.callsNamed("consumePurchase").back().args, json({"tstore", "TID2"}))
        << "the store is told the payment is consumed";
}

// The parameter is one refusal code after which another attempt is pointless.
struct FinalRefusalTest : ChargeTest, ::testing::WithParamInterface<int> {};

// A friend who has left the list, a name that is gone, a proof the store never issued: told once, then the
// proof waits on the device, out of the automatic charges, and the store is not told it was consumed.
TEST_P(FinalRefusalTest, AGiftRefusedForGoodIsToldOnceAndNotChargedAgain) {
    // The test walks through a refused gift, then tries each automatic trigger in turn: game
    // entry, opening, the store's list and a restart.
    const int refusal = GetParam();
    client().var.chargeInfo = {ui::var::ChargeInfo::kForFriend, 42, "Bob"};
    open(2);
    charge().tapPack(0);
    pressDialog(1);
    answer("GetTId", "TID9");
    ASSERT_TRUE(tapSystemAlert(0));
    // The payload given to the store names the friend, so a payment found later in the store's
    // list can still be charged to the right one.
    const json payload = json::parse(bridge.payloads.back());
    EXPECT_EQ(payload["friendId"], 42) << "the store keeps whom the payment is for";
    ASSERT_TRUE(bridge.answerPurchase(0, "TID9", ""));
    loop().advance(20);
    ASSERT_EQ(postsOf("CoinChargeFriend"), 1u);
    answer("CoinChargeFriend", {{"ECode", refusal}});
    // The whole list is compared, so neither a second alert nor a different one can slip through.
    EXPECT_EQ(alerts, std::vector<std::string>{ui("CHARGE_BUY_FAIL")});
    // The proof is marked and not deleted: it remains on record but no longer takes part in the
    // charges.
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_TRUE(kept()[0].refused);

    ui::chargeKeptPayments(client());  // the next game entry
    open(2);                           // and the next opening
    // The store lists the payment again with its original payload. The refused mark on the kept
    // proof must stop it from coming back as a new payment.
    bridge.unconsumed.push_back({"tstore", "TID9", "", bridge.payloads.back()});
    ui::chargeKeptPayments(client());  // the store still lists it
    loop().advance(20);
    EXPECT_EQ(postsOf("CoinChargeFriend"), 1u);
    EXPECT_EQ(alerts.size(), 1u) << "told once";
    // Consuming it would tell the store that the goods were delivered, which did not happen.
    EXPECT_TRUE(bridge.callsNamed("consumePurchase").empty()) << "it stays unfinished in the store";
    charge().close();
    loop().advance(250);
    charge_.reset();
    // The new client has only the stored file to go by, so the unchanged count shows that the mark
    // was written there and not just held in memory.
    restart(2);
    ui::chargeKeptPayments(client());
    loop().advance(20);
    EXPECT_EQ(postsOf("CoinChargeFriend"), 1u) << "the refusal is kept on the device";
}

// The codes come from the list the program itself uses, so a code added there is tested without a
// change here.
INSTANTIATE_TEST_SUITE_P(Codes, FinalRefusalTest,
                         ::testing::ValuesIn(libs::utils::ChargeCodes::kFinalRefusals.begin(),
                                             libs::utils::ChargeCodes::kFinalRefusals.end()));

TEST_F(ChargeTest, AProofTheDeviceCannotKeepIsHeldAndChargedAgainUntilCreditedAndKeptOnceItCanBe) {
    using libs::utils::StoreProofs;
    const platform::Files files(platform.directories);
    // A kept-proofs file that cannot be written: the full disk of a device.
    const std::filesystem::path path = platform.directories.documentsDir / StoreProofs::kFileName;
    // A directory under the file's own name makes the write fail on the real file system, with no
    // fake needed.
    std::filesystem::create_directories(path);
    open(2);
    payOnTStore(0, "TID3");
    EXPECT_EQ(poster.posts.back().body, buildBody("CoinCharge2", {2, bridge.account, "TID3"}))
        << "charged all the same";
    answer("CoinCharge2", {{"ECode", -105}});
    ASSERT_EQ(kept().size(), 1u);
    // The failed write does not lose the proof; it lives in the client's memory and is listed by
    // kept() like the others.
    EXPECT_TRUE(client().storeProofs.heldInMemory("TID3"));
    // The extra line appears only for a proof that could not be stored, compared with the plain
    // failure text for the same code in the tests above.
    EXPECT_EQ(alerts.back(), ui("CHARGE_BUY_FAIL") + "\n" + ui::popup::ChargeStore::kWaitsToBeCredited);

    open(2);  // the next opening charges it again, still held in memory only
    EXPECT_EQ(poster.posts.back().body, buildBody("CoinCharge2", {2, bridge.account, "TID3"}));
    // A reply that cannot be decoded is treated like a refusal and leaves the held proof where it
    // is.
    answerText("CoinCharge2", "<html>busy</html>");
    EXPECT_TRUE(client().storeProofs.heldInMemory("TID3"));

    // Removing the empty directory frees the file name, so the next write can succeed.
    std::filesystem::remove(path);  // room again: the next attempt keeps it on the device
    // The attempt to charge also tries to store the proof again, which moves it from memory to the
    // device before the server replies.
    ui::chargeKeptPayments(client());
    EXPECT_FALSE(client().storeProofs.heldInMemory("TID3"));
    ASSERT_TRUE(files.read(platform::DirectoryKind::Documents, StoreProofs::kFileName));
    answer("CoinCharge2", credited(80));
    EXPECT_TRUE(kept().empty());
    // Once the last proof is credited the file is deleted, not left behind as an empty list.
    EXPECT_FALSE(files.exists(platform::DirectoryKind::Documents, StoreProofs::kFileName));
    EXPECT_EQ(client().masterData.User["Coin"], 80);
}

TEST_F(ChargeTest, AKeptProofIsChargedOnTheSameServerReachedAtAnotherAddressAndNotOnAnotherServer) {
    // The server id is set before the payment, because the proof is kept together with the server
    // it belongs to.
    client().application.server.id = 3;
    open(2);
    payOnTStore(0, "TID4");
    answer("CoinCharge2", {{"ECode", -105}});
    charge().close();
    loop().advance(250);
    charge_.reset();

    restart(2);
    // Address and id change separately: first a new address with the wrong id, then the same
    // address with the right one. Only the id decides whether the proof is charged.
    client().application.server.url = "http://moved.game.test/";
    client().application.server.id = 4;
    ui::chargeKeptPayments(client());
    EXPECT_EQ(postsOf("CoinCharge2"), 1u) << "server 4 does not charge what was paid on server 3";
    client().application.server.id = 3;
    ui::chargeKeptPayments(client());
    ASSERT_EQ(postsOf("CoinCharge2"), 2u);
    // The charge goes to the address in use now, not to the one at which the payment was made.
    EXPECT_EQ(poster.posts.back().url, "http://moved.game.test/Msg.ashx");
    EXPECT_EQ(poster.posts.back().body, buildBody("CoinCharge2", {2, bridge.account, "TID4"}));
}

TEST_F(ChargeTest, AProofKeptByAddressByAnEarlierBuildIsStillCharged) {
    using libs::utils::StoreProofs;
    const platform::Files files(platform.directories);
    // The owner here is a user number joined to the server's address, with no server id, and it
    // must still match the player. The two refusals already counted do not hold the charge back.
    ASSERT_TRUE(files.write(platform::DirectoryKind::Documents, StoreProofs::kFileName,
                            json::array({{{"storeType", 2},
                                          {"account", ""},
                                          {"recipient", 0},
                                          {"friendId", 0},
                                          {"name", ""},
                                          {"proof", "TID-OLD"},
                                          {"owner", "7@http://game.test/"},
                                          {"refusals", 2}}})
                                .dump()));
    ui::chargeKeptPayments(client());
    // The account is empty because it comes from the kept record; the bridge's present account
    // does not replace it.
    EXPECT_EQ(poster.posts.back().body, buildBody("CoinCharge2", {2, "", "TID-OLD"}));
}

TEST_F(ChargeTest, APaymentTheStoreTookButNeverReportedIsChargedAtTheNextGameEntryOnce) {
    // Two payments the store took without the game hearing of them, and one of a kind the game
    // does not know, which must be passed over without stopping the others.
    bridge.unconsumed = {{"tstore", "TID8", ""}, {"google", "data8", "sig8"}, {"unknown", "x", ""}};
    restart(2);
    EXPECT_EQ(postsOf("CoinCharge2"), 0u) << "not before a game is entered";
    ui::chargeKeptPayments(client());
    // Each payment is charged by its own kind: the Google one goes out as type 5 with the
    // tab-joined proof, although the client runs as store type 2.
    EXPECT_EQ(bodies(),
              (std::vector<std::string>{buildBody("CoinCharge2", {2, bridge.account, "TID8"}),
                                        buildBody("CoinCharge2", {5, bridge.account, "data8\tsig8"})}));
    EXPECT_EQ(kept().size(), 2u) << "kept like any proof until credited";
    // Both proofs are still kept at this point, so without a note of what is in flight this second
    // call would post them again.
    ui::chargeKeptPayments(client());
    EXPECT_EQ(postsOf("CoinCharge2"), 2u) << "a charge on its way is not sent twice";
    // The posts are answered by index, since two commands of the same name are waiting and a name
    // could not tell them apart.
    poster.answer(0, credited(80).dump());
    poster.answer(1, credited(110).dump());
    loop().advance(20);
    EXPECT_TRUE(kept().empty());
    ASSERT_EQ(bridge.unconsumed.size(), 1u) << "both store payments are consumed";
    // The unknown entry is left in the store's list, neither charged nor consumed.
    EXPECT_EQ(bridge.unconsumed[0].kind, "unknown");
    // Each reply carries a total, so the user ends with the 110 of the later one and not with a
    // sum of both.
    EXPECT_EQ(client().masterData.User["Coin"], 110);
}

}  // namespace
