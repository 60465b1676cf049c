/*
 * Checks how gems are spent through a confirmation dialog, and how the stamina and orders buttons
 * blink and open their refills. The fixture stores a gem count in the client's master data, opens
 * the dialog with create and presses its buttons by number through the harness. Callbacks count
 * the actions run and record the balances shown and the charge screens opened, so a test can tell
 * a paid action from a refused or cancelled one.
 */
#include "ui/control/UseMagicGem.hpp"

#include <gtest/gtest.h>

#include "support/TestClient.hpp"
#include "ui/dialogs/DialogHarness.hpp"

namespace {

using libs::enum_::MagicGemType;
using ui::control::OrderKind;

struct UseMagicGemTest : ::testing::Test {
    testsupport::TestClient t;
    dialogtest::DialogHarness h{t.client(), t.platform()};
    MagicGemType& gems = t.client().magicGemType;
    std::vector<int64_t> shown;
    std::vector<int> chargeTypes;
    int charges = 0, actions = 0;
    // The first callback records the balance handed over for display after a payment, the second
    // the type with which the gem purchase is opened.
    ui::control::UseMagicGem use{{h.alert, t.client().masterData, gems, t.client().myLink,
                                  [this](int64_t coin) { shown.push_back(coin); },
                                  [this](int type) { chargeTypes.push_back(type); }}};

    void SetUp() override {
        t.client().myLink.goCharge.bind([this](std::function<void()>) { ++charges; });
    }
    // Goes through the master data update, as a stored user record would, so it can also change
    // the balance while a dialog is open.
    void hold(int64_t coin) { t.client().masterData.update({{"Lv", 3}, {"Coin", coin}}); }
    int64_t held() { return t.client().masterData.User["Coin"].get<int64_t>(); }
    // Read from the gem table, so the boundary tests follow the price if it changes.
    int price() const { return gems[MagicGemType::ARRANGE].cost; }
    void confirm() {
        use.create(MagicGemType::ARRANGE, [this] { ++actions; });
        // Button 1 executes, and button 2 cancels.
        h.press(1);
    }
};

TEST_F(UseMagicGemTest, APriceEqualToTheGemsHeldRunsTheActionAndLeavesNoneShown) {
    ASSERT_GT(price(), 0);
    // The boundary case: a balance equal to the price is enough, and 0 is left.
    hold(price());
    auto dialog = use.create(MagicGemType::ARRANGE, [this] { ++actions; });
    EXPECT_NE(dialogtest::DialogHarness::textOf(*dialog).find(gems[MagicGemType::ARRANGE].str.substr(0, 10)),
              std::string::npos);
    EXPECT_EQ(dialog->btn(1)->getLabel(), "Execute");
    h.press(1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(shown, std::vector<int64_t>{0});
    EXPECT_TRUE(t.posts().posts.empty());  // the calling screen sends its own command
}

TEST_F(UseMagicGemTest, OneGemShortOpensTheShortageDialogWhoseChargeOpensTheGemPurchaseForOneself) {
    // One gem below the price: nothing is taken, no balance is reported, and a second dialog takes
    // the place of the action. Its button 1 leads on to the purchase.
    hold(price() - 1);
    confirm();
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(held(), price() - 1);
    EXPECT_TRUE(shown.empty());
    ASSERT_NE(h.top(), nullptr);
    EXPECT_NE(dialogtest::DialogHarness::textOf(*h.top()).find("not have enough"), std::string::npos);
    h.press(1);
    EXPECT_EQ(chargeTypes, std::vector<int>{1});
    EXPECT_EQ(charges, 1);
}

TEST_F(UseMagicGemTest, CancelChangesNothing) {
    hold(100);
    use.create(MagicGemType::ARRANGE, [this] { ++actions; });
    h.press(2);
    // Gives the cancelled dialog time to go before the list of dialogs is checked.
    h.loop().advance(200);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(held(), 100);
    EXPECT_TRUE(h.dialogs().empty());
}

TEST_F(UseMagicGemTest, TheCountComesOffTheRecordStoredWhenThePlayerExecutes) {
    // A user record stored while the confirmation stands is the one the price comes off.
    hold(100);
    use.create(MagicGemType::ARRANGE, [this] { ++actions; });
    // The balance changes from 100 to the price plus 2 after the dialog has opened. Taking the
    // price off the current record leaves 2; working from the old one would leave 100 less the
    // price.
    hold(price() + 2);
    h.press(1);
    EXPECT_EQ(held(), 2);
    EXPECT_EQ(shown, std::vector<int64_t>{2});

    hold(100);
    use.create(MagicGemType::ARRANGE, [this] { ++actions; });
    // Now the change goes the other way: enough at opening, one gem short at the press. The count
    // of actions stays at the 1 from the first half.
    hold(price() - 1);
    h.loop().advance(200);
    h.press(1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(held(), price() - 1);
}

TEST_F(UseMagicGemTest, TheStaminaButtonBlinksEightTimesAndTakesTapsInItsMargin) {
    int opened = 0, done = 0;
    t.client().myLink.goStaminaCharge.bind([&](std::function<void()> onDone) {
        ++opened;
        if (onDone) onDone();
    });
    auto button = use.newStaminaBtn({100, 100}, [&] { ++done; });
    t.loop().stage().root().insert(button);
    // The position passed in is shifted by 184 and 203, so (100, 100) becomes (284, 303).
    EXPECT_EQ(button->x(), 284);
    EXPECT_EQ(button->y(), 303);
    // Each transition lasts 700 ms, so the first ends here at alpha 0.6. The second returns to 1
    // at 1400 ms, and at 1750 ms the third is half way, at 0.8. Eight of them take 5600 ms, which
    // the last advance passes at 5750.
    h.loop().advance(700);
    EXPECT_NEAR(button->alpha(), 0.6, 0.02);
    h.loop().advance(1050);  // half way down in the third transition
    EXPECT_NEAR(button->alpha(), 0.8, 0.05);
    h.loop().advance(4000);  // eight transitions, each started by the end of the one before
    EXPECT_DOUBLE_EQ(button->alpha(), 1);
    EXPECT_EQ(t.loop().transitions().activeCount(), 0u);

    h.tap(284 - 8, 303 + 10);  // 8 screen units left of the button, inside its 10-unit margin
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(UseMagicGemTest, TheOrdersButtonOpensTheRefillOfItsKindAndUpdateRearmsIt) {
    std::vector<int> kinds;
    // The completion callback is dropped here, so the second tap gets through because of update
    // and not because a refill reported its end.
    t.client().myLink.goProclamationCharge.bind(
        [&](int kind, std::function<void()>) { kinds.push_back(kind); });
    auto button = use.newProclamationBtn({400, 300}, OrderKind::Military, [] {});
    t.loop().stage().root().insert(button);
    EXPECT_DOUBLE_EQ(button->xScale(), 0.65);
    h.loop().advance(700);
    h.tapCentre(*button);
    button->update();
    h.tapCentre(*button);
    EXPECT_EQ(kinds, (std::vector<int>{ui::control::orderKindId(OrderKind::Military),
                                       ui::control::orderKindId(OrderKind::Military)}));
    // Far beyond the 5.6 seconds after which the stamina button stops.
    h.loop().advance(20'000);
    EXPECT_TRUE(t.loop().transitions().activeCount() > 0);  // it blinks for as long as it lives
    button->removeSelf();
    // Long enough for a running transition to end; none may follow once the button is gone.
    h.loop().advance(1400);
    EXPECT_EQ(t.loop().transitions().activeCount(), 0u);
}

TEST_F(UseMagicGemTest, TheClientsHookConfirmsAKnownEntryAndOpensNothingForAnUnknownOne) {
    hold(price());
    // Neither kKeyCount nor -1 is the key of an entry, so no dialog may open for them.
    t.client().hooks.useMagicGem(MagicGemType::kKeyCount, [this] { ++actions; });
    t.client().hooks.useMagicGem(-1, [this] { ++actions; });
    EXPECT_EQ(h.top(), nullptr);
    t.client().hooks.useMagicGem(MagicGemType::ARRANGE, [this] { ++actions; });
    h.press(1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(held(), 0);
}

}  // namespace
