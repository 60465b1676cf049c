// A gem purchase on the T store against the stand-in server: the desktop bridge pays, the charge whose reply
// is lost is charged again at the next opening, a payment whose answer never reached the client is charged
// at the next game entry, and the gems are credited exactly once.
#include <gtest/gtest.h>

#include "e2e/town/TownWorld.hpp"
#include "platform/native/DesktopNativeUi.hpp"
#include "ui/GemScenes.hpp"
#include "ui/popup/Charge.hpp"

namespace {

using standin::FaultKind;

struct GemPurchaseEndToEndTest : towntest::TownWorld {
    std::unique_ptr<ui::popup::Charge> charge;

    void open() {
        charge->open();
        e2e.loop().advance(250);
    }
    void close() {
        charge->close();
        e2e.loop().advance(250);
    }
    // Taps the first pack and says yes to the store's confirmation; the desktop bridge pays.
    void buyFirstPack() {
        charge->tapPack(0);
        auto& nativeUi = e2e.platform().services.nativeUi;
        ASSERT_TRUE(e2e.runUntil([&] { return !nativeUi.alerts().empty(); }));
        ASSERT_TRUE(nativeUi.tapAlertButton(nativeUi.alerts().back()->id(), 0));
    }
    int64_t gemsOnServer() {
        int64_t gems = 0;
        e2e.server().withWorld([&](standin::World& world) {
            gems = world.state.characterByName(1, kName)->user.value("Coin", int64_t{0});
            return 0;
        });
        return gems;
    }
};

TEST_F(GemPurchaseEndToEndTest, AChargeWhoseReplyIsLostIsCreditedOnceAtTheNextOpening) {
    client.application.constant.STORE_TYPE = 2;
    charge = std::make_unique<ui::popup::Charge>(client);
    const int64_t before = gemsOnServer();
    std::vector<std::string> alerts;
    client.hooks.alert = [&alerts](const std::string& message, std::function<void()>) {
        alerts.push_back(message);
    };

    open();
    e2e.server().faults().set("CoinCharge2", FaultKind::NotJson, 1);
    buyFirstPack();
    ASSERT_TRUE(waitFor("CoinCharge2"));
    ASSERT_TRUE(e2e.runUntil([&] { return !alerts.empty(); }));
    EXPECT_EQ(alerts.back(), client.text.getName("UI", "CHARGE_BUY_FAIL"));
    EXPECT_EQ(gemsOnServer(), before);
    EXPECT_EQ(client.storeProofs.kept().size(), 1u);
    close();

    open();
    ASSERT_TRUE(waitFor("CoinCharge2", 2));
    ASSERT_TRUE(e2e.runUntil([&] { return client.storeProofs.kept().empty(); }));
    EXPECT_EQ(gemsOnServer(), before + 30);
    EXPECT_EQ(client.masterData.User["Coin"], before + 30);
    EXPECT_EQ(charge->labelMoney()->text(), std::to_string(before + 30));
    close();

    open();
    e2e.loop().advance(100);
    EXPECT_EQ(logOf("CoinCharge2").size(), 2u) << "nothing more to charge";
    EXPECT_EQ(gemsOnServer(), before + 30);
    close();
}

TEST_F(GemPurchaseEndToEndTest, APaymentWhoseAnswerNeverCameIsCreditedOnceAtTheNextGameEntry) {
    client.application.constant.STORE_TYPE = 2;
    charge = std::make_unique<ui::popup::Charge>(client);
    const int64_t before = gemsOnServer();
    auto& bridge = e2e.platform().services.bridge;
    bridge.setPurchaseOutcome(platform::DesktopPurchaseOutcome::Lost);
    open();
    buyFirstPack();
    e2e.loop().advance(100);
    ASSERT_EQ(bridge.unconsumed().size(), 1u) << "the store took the payment";
    EXPECT_TRUE(logOf("CoinCharge2").empty()) << "the client never heard of it";
    close();

    ui::chargeKeptPayments(client);  // the next game entry
    ASSERT_TRUE(waitFor("CoinCharge2"));
    ASSERT_TRUE(e2e.runUntil([&] { return bridge.unconsumed().empty(); }));
    EXPECT_EQ(gemsOnServer(), before + 30);
    EXPECT_EQ(client.masterData.User["Coin"], before + 30);
    EXPECT_TRUE(client.storeProofs.kept().empty());

    ui::chargeKeptPayments(client);
    e2e.loop().advance(100);
    EXPECT_EQ(logOf("CoinCharge2").size(), 1u) << "credited once";
    EXPECT_EQ(gemsOnServer(), before + 30);
}

}  // namespace
