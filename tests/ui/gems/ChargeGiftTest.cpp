// The gem gift by name: the packs follow the name field, the own name and an unknown name stop the gift, the
// recipient is the name checked, and each store's road sends the name.
#include <gtest/gtest.h>

#include "libs/model/Wire.hpp"
#include "ui/gems/GemsFixture.hpp"
#include "ui/popup/ChargeGift.hpp"

namespace {

using gemstest::json;
using libs::model::buildBody;
using ui::popup::ChargeGift;

// Drives the gift screen through the native text field as a player would. The screen is a member
// of the derived struct, so it is destroyed before the fixture whose client it was built with.
struct ChargeGiftTest : gemstest::GemsFixture {
    std::unique_ptr<ChargeGift> gift;
    int done = 0;

    // The store type is set before the screen is built, and each call builds a new screen, so a
    // test that opens twice closes the first one itself.
    void open(int storeType) {
        client().application.constant.STORE_TYPE = storeType;
        gift = std::make_unique<ChargeGift>(client());
        gift->open([this] { ++done; });
        loop().advance(250);
    }
    void focus() {
        // The cast shares ownership with the existing field through shared_from_this, which needs
        // the field to be held by a shared_ptr already.
        nativeUi().setKeyboardFocus(
            std::static_pointer_cast<platform::TextInput>(gift->nameField()->shared_from_this()));
        loop().advance(20);
    }
    void type(const std::string& text) {
        focus();
        nativeUi().typeText(text);
        loop().advance(20);
    }
    // Removes exactly the number of characters given, so callers pass the length of the name that
    // stands in the field.
    void erase(std::size_t characters) {
        focus();
        for (std::size_t i = 0; i < characters; ++i) nativeUi().pressKey(platform::EditKey::Backspace);
        loop().advance(20);
    }
    // This is also true for an empty list, which is why the test using it checks for four buttons
    // first.
    bool packsDisabled() const {
        for (const auto& button : gift->packButtons())
            if (!button.get()->getDisabled()) return false;
        return true;
    }
    // A test may have closed the screen already, so only an active one is closed. The loop then
    // runs on to let the closing finish before the fixture goes.
    void TearDown() override {
        if (gift && gift->activity()) gift->close();
        loop().advance(250);
    }
};

TEST_F(ChargeGiftTest, ThePacksTakeTapsOnlyWhileANameIsTyped) {
    open(2);
    EXPECT_EQ(gift->nameField()->placeholder(), "눌러서 유저이름 입력");
    ASSERT_EQ(gift->packButtons().size(), 4u);
    EXPECT_TRUE(packsDisabled());
    // tapPack is called directly, past the disabled button, so this shows that the method itself
    // refuses an empty name.
    gift->tapPack(0);
    EXPECT_EQ(postsOf("GetUserId"), 0u);
    type("B");
    EXPECT_FALSE(packsDisabled());
    erase(1);
    EXPECT_TRUE(packsDisabled());
}

TEST_F(ChargeGiftTest, TheOwnNameAndAnUnknownNameStopTheGift) {
    std::function<void()> boxClosed;
    // The replacement hook still records the message, because the checks read alerts, but it holds
    // back onClose so the test can look at the screen while the box is up.
    client().hooks.alert = [this, &boxClosed](const std::string& message, std::function<void()> onClose) {
        alerts.push_back(message);
        boxClosed = std::move(onClose);
    };
    open(2);
    type("Ann");
    gift->tapPack(0);
    EXPECT_EQ(alerts.back(), client().text.getErrorMsg(-3011));
    EXPECT_EQ(postsOf("GetUserId"), 0u);
    EXPECT_FALSE(gift->nameField()->isVisible()) << "the native field would stand over the box";
    ASSERT_TRUE(boxClosed);
    boxClosed();
    EXPECT_TRUE(gift->nameField()->isVisible());
    // "Ann" has three characters; they must go first, or the next name would be typed onto the end
    // of it.
    erase(3);
    type("Nobody");
    gift->tapPack(0);
    EXPECT_EQ(poster.posts.back().body, buildBody("GetUserId", {"Nobody"}));
    // A user id of 0 means that no such user exists; the other tests answer 12 for a name that is
    // found.
    answer("GetUserId", 0);
    ASSERT_NE(topDialog(), nullptr);
    EXPECT_NE(textOf(*topDialog()).find(uiDesc("TEXT_NOT_USER")), std::string::npos);
    pressDialog(1);
    EXPECT_EQ(postsOf("GetTId"), 0u) << "no purchase starts";
}

TEST_F(ChargeGiftTest, TheGiftGoesToTheNameCheckedEvenWhenTheFieldChangesAfterwards) {
    open(2);
    type("Bob");
    gift->tapPack(1);
    answer("GetUserId", 12);
    EXPECT_NE(textOf(*topDialog()).find(uiDesc("TEXT_COIN_FRIEND_PRESENT", {"Bob", 100})), std::string::npos);
    pressDialog(1);
    // Taken after the confirmation, so the name check and the GetTId request are left out of the
    // comparison below.
    const std::size_t from = poster.posts.size();
    answer("GetTId", "TID5");
    // Typing between the confirmation and the store's answer would send the gift to "Bobby" if the
    // charge read the field again.
    type("by");  // the field now reads "Bobby"
    ASSERT_TRUE(tapSystemAlert(0));
    ASSERT_TRUE(bridge.answerPurchase(0, "TID5", ""));
    loop().advance(20);
    EXPECT_EQ(bodies(from), (std::vector<std::string>{
                                buildBody("CoinChargeTry", {2, "standin.gift.gem100.s2", bridge.account}),
                                buildBody("CoinChargeName", {2, bridge.account, "Bob", "TID5"})}));
    EXPECT_EQ(gift->recipient(), "Bob");
    answer("CoinChargeName", {{"ECode", 0}, {"User", user(50)}});
    EXPECT_EQ(done, 1);
    EXPECT_EQ(alerts.back(), ui("CHARGE_BUY_COMPLETION"));
}

// Two gifts confirmed before the first store answers: each payment credits the name confirmed for it.
TEST_F(ChargeGiftTest, ASecondGiftConfirmedBeforeTheFirstStoreAnswerDoesNotRedirectTheFirst) {
    // The second argument is the length of the name left from the gift before: 0 on a fresh
    // screen, 3 when "Bob" is still in the field.
    const auto confirmGift = [this](const std::string& name, std::size_t typed) {
        erase(typed);
        type(name);
        gift->tapPack(0);
        answer("GetUserId", 12);
        pressDialog(1);
    };
    open(2);
    confirmGift("Bob", 0);
    answer("GetTId", "TID5");
    ASSERT_TRUE(tapSystemAlert(0));
    // The second gift is confirmed while TID5 is still unanswered, so a single shared recipient
    // would already hold "Cat" when the first payment arrives.
    confirmGift("Cat", 3);
    answer("GetTId", "TID6");
    ASSERT_TRUE(tapSystemAlert(0));
    ASSERT_TRUE(bridge.answerPurchase(0, "TID5", ""));
    loop().advance(20);
    EXPECT_EQ(poster.posts.back().body, buildBody("CoinChargeName", {2, bridge.account, "Bob", "TID5"}));
    ASSERT_TRUE(bridge.answerPurchase(0, "TID6", ""));
    loop().advance(20);
    EXPECT_EQ(poster.posts.back().body, buildBody("CoinChargeName", {2, bridge.account, "Cat", "TID6"}));
    gift->close();
    loop().advance(250);

    open(1);
    confirmGift("Bob", 0);
    confirmGift("Cat", 3);
    ASSERT_EQ(store.purchases().size(), 2u);
    // The order tag handed over with the purchase comes back in the transaction and is what ties a
    // payment to its name. Both purchases are of the same product, so the product id could not
    // tell them apart.
    const auto paid = [this](const std::string& id, std::size_t order) {
        return platform::Transaction{id,
                                     platform::TransactionState::Purchased,
                                     "standin.gift.gem30.s1",
                                     "receipt-" + id,
                                     "",
                                     "",
                                     store.orderTags().at(order)};
    };
    store.deliver(paid("g1", 0));
    EXPECT_EQ(poster.posts.back().body, buildBody("CoinChargeName", {1, "receipt-g1", "", "Bob"}));
    // The refusal leaves g1 uncredited, which is why delivering it again at the end leads to
    // another charge.
    answer("CoinChargeName", {{"ECode", -1}});
    gift->close();  // the store's answers after the screen has gone still go to their names
    loop().advance(250);
    store.deliver(paid("g2", 1));
    EXPECT_EQ(poster.posts.back().body, buildBody("CoinChargeName", {1, "receipt-g2", "", "Cat"}));
    store.deliver(paid("g1", 0));
    EXPECT_EQ(poster.posts.back().body, buildBody("CoinChargeName", {1, "receipt-g1", "", "Bob"}))
        << "charged again, to the name it was bought for";
}

TEST_F(ChargeGiftTest, OnTheAppStoreTheTryGoesFirstAndTheChargeCarriesReceiptEmptyTextAndName) {
    open(1);
    type("Bob");
    gift->tapPack(0);
    answer("GetUserId", 12);
    // Taken before the confirmation, because on this road confirming sends the try at once, with
    // no GetTId request in between.
    const std::size_t from = poster.posts.size();
    pressDialog(1);
    ASSERT_EQ(store.purchases().size(), 1u);
    store.deliver({"g1", platform::TransactionState::Purchased, "standin.gift.gem30.s1", "receipt-g1", "", "",
                   store.orderTags().at(0)});
    EXPECT_EQ(bodies(from), (std::vector<std::string>{
                                buildBody("CoinChargeTry", {1, "standin.gift.gem30.s1", bridge.account}),
                                buildBody("CoinChargeName", {1, "receipt-g1", "", "Bob"})}));
    // The transaction stays open until the server accepts the charge; finishing it earlier would
    // stop the store from handing it over again after a failure.
    EXPECT_TRUE(store.finished().empty());
    answer("CoinChargeName", {{"ECode", 0}});
    EXPECT_EQ(store.finished(), std::vector<std::string>{"g1"});
    EXPECT_EQ(done, 1);
}

}  // namespace
