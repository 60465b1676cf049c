// A paid purchase survives whatever a phone's store survives, against the stand-in: a kill of the client at
// every step of a T store purchase on the desktop bridge, with and without a restart of the stand-in; a
// charge on its way at a log-out; a home that cannot be written. Each payment is credited exactly once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "libs/utils/LogoutUtil.hpp"
#include "platform/DesktopServices.hpp"
#include "platform/native/DesktopNativeUi.hpp"
#include "support/EndToEnd.hpp"
#include "support/TempDir.hpp"
#include "ui/ChoiceServer.hpp"
#include "ui/CreateAccount.hpp"
#include "ui/Scenes.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/popup/AttendanceBoard.hpp"
#include "ui/popup/Charge.hpp"
#include "ui/popup/ChargeGift.hpp"
#include "ui/popup/ChargeStore.hpp"
#include "ui/popup/PlayAgree.hpp"

namespace {

using libs::utils::StoreProofs;
using platform::DesktopPurchaseOutcome;

constexpr const char* kName = "Aldric";
constexpr int64_t kPackGems = 30;  // the first pack

class StubScene : public platform::Scene {};

struct PurchaseSurvivalTest : ::testing::Test {
    testsupport::TempDir serverHome;
    testsupport::EndToEnd e2e{1, serverHome.path() / "standin-state.json"};
    std::vector<std::string> alerts;
    std::unique_ptr<ui::popup::Charge> charge;

    PurchaseSurvivalTest() { prepare(); }
    ~PurchaseSurvivalTest() override { charge.reset(); }

    Client& client() { return e2e.client(); }
    platform::SceneManager& scenes() { return e2e.loop().scenes(); }
    platform::DesktopNativeBridge& bridge() { return e2e.platform().services.bridge; }
    std::filesystem::path documents() { return e2e.platform().directories.documentsDir; }
    bool settledOn(const std::string& scene) {
        return scenes().currentSceneName() == scene && !scenes().isChanging();
    }
    std::size_t sent(const std::string& command) {
        std::size_t count = 0;
        for (const auto& entry : e2e.server().requestLog().entries()) count += entry.command == command;
        return count;
    }
    int64_t gemsOnServer() {
        int64_t gems = -1;
        e2e.server().withWorld([&](standin::World& world) {
            if (const auto* character = world.state.characterByName(1, kName))
                gems = character->user.value("Coin", int64_t{0});
            return 0;
        });
        return gems;
    }

    // What a client run sets up before anything: its scenes (a stand-in for the town) and the messages.
    void prepare() {
        ui::registerScenes(client());
        scenes().registerScene("ui.Town", [] { return std::make_unique<StubScene>(); });
        client().hooks.alert = [this](const std::string& message, std::function<void()>) {
            alerts.push_back(message);
        };
    }
    template <class Object>
    void tap(const Object& object) {
        e2e.tapOn(object);
    }
    ui::ChoiceServer& choice() {
        return dynamic_cast<ui::ChoiceServer&>(*scenes().scene(ui::ChoiceServer::kSceneName));
    }
    // Into the game on one of the two roads: the account login, or the stored login of an earlier run; then
    // the server choice's start (the character is made on the first visit) and the entry's frames.
    void enterGame(bool storedLogin) {
        if (storedLogin)
            client().login.authCheck.loginCheck();
        else
            client().login.loginUtil.login("player-1", "pw-1", "", false);
        ASSERT_TRUE(e2e.runUntil([&] {
            return settledOn(ui::ChoiceServer::kSceneName) && choice().startButton() &&
                   choice().startEnabled();
        }));
        e2e.loop().advance(300);
        for (const auto& child : e2e.loop().stage().root().children())
            if (auto agree = std::dynamic_pointer_cast<ui::popup::PlayAgree>(child)) {
                tap(&agree->termsArea());
                tap(&agree->privacyArea());
                e2e.loop().advance(300);
                break;
            }
        const bool firstVisit = gemsOnServer() < 0;
        if (!firstVisit) {
            ASSERT_TRUE(e2e.runUntil([&] { return choice().nameLabel()->text() == kName; }));
        }
        tap(choice().startButton());
        if (firstVisit) {
            ASSERT_TRUE(e2e.runUntil([&] { return settledOn(ui::CreateAccount::kSceneName); }));
            auto& creation = dynamic_cast<ui::CreateAccount&>(*scenes().scene(ui::CreateAccount::kSceneName));
            auto& nativeUi = e2e.platform().services.nativeUi;
            nativeUi.setKeyboardFocus(
                std::static_pointer_cast<platform::TextInput>(creation.nameField()->shared_from_this()));
            nativeUi.typeText(kName);
            e2e.loop().advance(16);
            tap(creation.confirmButton());
        }
        ASSERT_TRUE(e2e.runUntil([&] { return settledOn("ui.Town"); }));
        e2e.loop().advance(1000);  // the entry's frames, its charges among them
    }
    void logOut() {
        if (charge) closeCharge();
        for (const auto& child : e2e.loop().stage().root().children())
            if (auto board = std::dynamic_pointer_cast<ui::popup::AttendanceBoard>(child)) board->close();
        e2e.loop().advance(300);
        libs::utils::LogoutUtil(client()).logout();
        client().login.loginUtil.goLoginPage();
        ASSERT_TRUE(e2e.runUntil([&] { return settledOn("ui.Login"); }));
    }
    // Buys the first pack on the T store through the desktop bridge, up to its store's answer.
    void buyFirstPack(DesktopPurchaseOutcome outcome = DesktopPurchaseOutcome::Complete) {
        client().application.constant.STORE_TYPE = 2;
        bridge().setPurchaseOutcome(outcome);
        charge = std::make_unique<ui::popup::Charge>(client());
        charge->open();
        e2e.loop().advance(250);
        charge->tapPack(0);
        auto& nativeUi = e2e.platform().services.nativeUi;
        ASSERT_TRUE(e2e.runUntil([&] { return !nativeUi.alerts().empty(); }));
        ASSERT_TRUE(nativeUi.tapAlertButton(nativeUi.alerts().back()->id(), 0));
        e2e.loop().advance(50);
    }
    void closeCharge() {
        charge->close();
        e2e.loop().advance(250);
        charge.reset();
    }
    // Pumps until the stand-in's credit and the client's books agree: nothing kept, nothing unconsumed.
    void expectCreditedOnce(int64_t before) {
        EXPECT_TRUE(e2e.runUntil([&] { return bridge().unconsumed().empty(); })) << "the store finished it";
        EXPECT_TRUE(client().storeProofs.kept().empty());
        EXPECT_EQ(gemsOnServer(), before + kPackGems);
        EXPECT_EQ(client().masterData.User.value("Coin", int64_t{0}), before + kPackGems);
    }
    std::filesystem::path bridgeFile() {
        return documents() / platform::DesktopServices::kBridgePaymentsFile;
    }
};

// Where the client's process ends in a purchase.
enum class KillAt { StoreTookThePayment, ChargeSent, CreditedBeforeTheStoreFinished };

struct KillCase {
    const char* name;
    KillAt at;
    bool restartServer;
};

struct KillMatrixTest : PurchaseSurvivalTest, ::testing::WithParamInterface<KillCase> {};

TEST_P(KillMatrixTest, APaymentIsCreditedExactlyOnceAtTheNextRun) {
    const KillCase& c = GetParam();
    enterGame(false);
    const int64_t before = gemsOnServer();
    std::string takenFile;
    switch (c.at) {
        case KillAt::StoreTookThePayment:
            buyFirstPack(DesktopPurchaseOutcome::Lost);
            ASSERT_EQ(bridge().unconsumed().size(), 1u);
            EXPECT_EQ(sent("CoinCharge2"), 0u) << "the client never heard of it";
            break;
        case KillAt::ChargeSent:
            e2e.holdReply("CoinCharge2");
            buyFirstPack();
            ASSERT_TRUE(e2e.runUntil([&] { return e2e.server().faults().waiting() > 0; }));
            break;
        case KillAt::CreditedBeforeTheStoreFinished: {
            e2e.holdReply("CoinCharge2");
            buyFirstPack();
            ASSERT_TRUE(e2e.runUntil([&] { return e2e.server().faults().waiting() > 0; }));
            std::ifstream in(bridgeFile());
            takenFile.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            ASSERT_FALSE(takenFile.empty());
            e2e.releaseReplies();
            ASSERT_TRUE(e2e.runUntil([&] { return client().storeProofs.kept().empty(); }));
            break;
        }
    }
    charge.reset();
    const std::filesystem::path taken = bridgeFile();
    e2e.killClient([&] {
        e2e.releaseReplies();  // a charge on its way reaches the stand-in all the same
        if (!takenFile.empty()) std::ofstream(taken) << takenFile;  // its finish never reached the disk
        if (c.restartServer) e2e.restartServer();
    });
    prepare();

    enterGame(true);
    expectCreditedOnce(before);
    const std::size_t charges = sent("CoinCharge2");
    logOut();
    enterGame(false);
    EXPECT_EQ(sent("CoinCharge2"), charges) << "nothing more to charge";
    EXPECT_EQ(gemsOnServer(), before + kPackGems);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, KillMatrixTest,
    ::testing::Values(KillCase{"StoreTookThePayment", KillAt::StoreTookThePayment, false},
                      KillCase{"StoreTookThePaymentServerRestarted", KillAt::StoreTookThePayment, true},
                      KillCase{"ChargeSent", KillAt::ChargeSent, false},
                      KillCase{"ChargeSentServerRestarted", KillAt::ChargeSent, true},
                      KillCase{"CreditedBeforeTheStoreFinished", KillAt::CreditedBeforeTheStoreFinished,
                               false},
                      KillCase{"CreditedBeforeTheStoreFinishedServerRestarted",
                               KillAt::CreditedBeforeTheStoreFinished, true}),
    [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

TEST_F(PurchaseSurvivalTest, AChargeOnItsWayAtALogOutIsCreditedOnceWhenTheSameCharacterComesBack) {
    enterGame(false);
    const int64_t before = gemsOnServer();
    e2e.holdReply("CoinCharge2");
    buyFirstPack();
    ASSERT_TRUE(e2e.runUntil([&] { return e2e.server().faults().waiting() > 0; }));
    logOut();
    e2e.releaseReplies();  // answered after the account was left: dropped whole
    e2e.loop().advance(100);
    EXPECT_EQ(client().storeProofs.kept().size(), 1u);

    enterGame(false);  // the same character back, through the server choice
    expectCreditedOnce(before);
    EXPECT_EQ(sent("CoinCharge2"), 2u);
}

// A home the client cannot write (a full disk, a read-only home): the payment is held in memory, the player
// is told it waits, and it is credited once the client charges it again, kept on the device once it can be.
TEST_F(PurchaseSurvivalTest, AHomeThatCannotBeWrittenHoldsThePaymentAndTellsThePlayerItWaits) {
    enterGame(false);
    const int64_t before = gemsOnServer();
    for (const char* name : {platform::DesktopServices::kBridgePaymentsFile, StoreProofs::kFileName})
        std::filesystem::create_directories(documents() / name);  // every replacement of these files fails
    e2e.server().faults().set("CoinCharge2", standin::FaultKind::NotJson, 1);
    buyFirstPack();
    ASSERT_TRUE(e2e.runUntil([&] { return !alerts.empty(); }));
    EXPECT_FALSE(bridge().paymentsOnDisk());
    EXPECT_EQ(alerts.back(), client().text.getName("UI", "CHARGE_BUY_FAIL") + "\n" +
                                 ui::popup::ChargeStore::kWaitsToBeCredited);
    EXPECT_EQ(gemsOnServer(), before);

    logOut();
    for (const char* name : {platform::DesktopServices::kBridgePaymentsFile, StoreProofs::kFileName})
        std::filesystem::remove(documents() / name);  // room again
    enterGame(false);
    expectCreditedOnce(before);
}

// The store answers an App Store gift by name only after the gift screen has closed, in a later run: it is
// charged as that gift, to that name, and Bob gets the gems, not the buyer.
TEST_F(PurchaseSurvivalTest, AnAppStoreGiftAnsweredAfterItsScreenClosedIsChargedAsThatGift) {
    enterGame(false);
    e2e.server().withWorld([](standin::World& world) {
        world.state.addCharacter(
            1, {.id = world.state.nextId(), .guid = "bob-guid", .user = {{"Name", "Bob"}, {"Coin", 0}}});
        return 0;
    });
    const int64_t before = gemsOnServer();
    client().application.constant.STORE_TYPE = 1;
    e2e.platform().services.purchases.setOutcome(DesktopPurchaseOutcome::Lost);
    {
        ui::popup::ChargeGift gift(client());
        gift.open();
        e2e.loop().advance(250);
        auto& nativeUi = e2e.platform().services.nativeUi;
        nativeUi.setKeyboardFocus(
            std::static_pointer_cast<platform::TextInput>(gift.nameField()->shared_from_this()));
        nativeUi.typeText("Bob");
        e2e.loop().advance(20);
        gift.tapPack(0);
        ui::control::AlertDialog* confirm = nullptr;
        ASSERT_TRUE(e2e.runUntil([&] {
            for (const auto& child : e2e.loop().stage().root().children())
                if (auto* dialog = dynamic_cast<ui::control::AlertDialog*>(child.get()))
                    if (!dialog->isClosing()) confirm = dialog;
            return confirm != nullptr;
        }));
        tap(confirm->btn(1));
        e2e.loop().advance(300);
        ASSERT_EQ(e2e.platform().services.purchases.unfinished().size(), 1u) << "the store took the payment";
        gift.close();
        e2e.loop().advance(250);
    }
    e2e.killClient();  // the store answers in the next run
    prepare();
    enterGame(true);
    ASSERT_TRUE(e2e.runUntil([&] { return e2e.platform().services.purchases.unfinished().empty(); }));
    EXPECT_EQ(sent("CoinCharge2"), 0u) << "never charged for the buyer";
    EXPECT_EQ(sent("CoinChargeName"), 1u);
    EXPECT_EQ(gemsOnServer(), before);
    int64_t bobs = 0;
    e2e.server().withWorld([&](standin::World& world) {
        bobs = world.state.characterByName(1, "Bob")->user.value("Coin", int64_t{0});
        return 0;
    });
    EXPECT_EQ(bobs, kPackGems);
}

}  // namespace
