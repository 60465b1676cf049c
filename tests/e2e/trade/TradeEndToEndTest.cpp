// The trade window against the stand-in server: one lord's offer bought by another on the market and listed
// on both sides, and an offer registered and withdrawn on the sale screen; screenshots of the market and the
// sale screen (into $UI_SCREENSHOT_DIR when set, to be looked at).
#include <gtest/gtest.h>

#include "e2e/town/TownWorld.hpp"
#include "libs/enum/ButtonData.hpp"
#include "libs/service/NewsService.hpp"
#include "libs/service/TradeService.hpp"
#include "platform/loop/EventLoop.hpp"
#include "support/TempDir.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/control/CommUI.hpp"
#include "ui/control/CommUIHost.hpp"
#include "ui/popup/TradeConclusions.hpp"
#include "ui/popup/TradeContract.hpp"
#include "ui/popup/TradePurchase.hpp"
#include "ui/popup/TradeSale.hpp"

namespace {

using nlohmann::json;

// Plays two lords through one client: whoever's session cookie is in masterData is the one the
// requests are made for. The fixture logs both in and leaves Ann active, and as() switches between
// them. Tests open a screen with open(), work it through its own methods or taps, and wait with
// runUntil() until the reply shows in a table or label. Questions on the way are answered through
// answerDialog().
constexpr int kGood = 100;

// An empty scene: the test checks that it becomes current and nothing more.
class ItemMailStandIn : public platform::Scene {};

struct TradeEndToEnd : towntest::TownWorld {
    libs::service::NewsService news{context};
    libs::service::TradeService trade{context};
    // Session cookies, not names; as() takes one of them.
    std::string ann, bob;
    testsupport::TempDir dir;

    std::string loginUrl;

    void SetUp() override {
        // Must be read before the base SetUp(), which replaces this address with that of the game
        // server. enterAs() needs the earlier one to log in.
        loginUrl = client.application.server.url;
        TownWorld::SetUp();
        ann = client.masterData.Cookie;
        bob = enterAs("bob", "Bob");
        as(ann);
    }

    // A second lord on the same server; the client goes on as the first.
    std::string enterAs(const std::string& userId, const std::string& name) {
        // Both the cookie and the address are borrowed for the second login and put back, so the
        // caller's session goes on unchanged.
        const std::string kept = client.masterData.Cookie;
        const std::string gameUrl = client.application.server.url;
        client.application.server.url = loginUrl;  // accounts live on the login server
        const json login = await([&](auto cb) {
                               main.loginVX(userId, "pw", "digest", "1", "12", "app", 5, "", cb);
                           }).value();
        client.application.server.url = gameUrl;
        const json check =
            await([&](auto cb) {
                main.loginCheckVX(login["gUid"], login["authToken"], "digest", "Desktop", "1", "5", cb);
            }).value();
        const std::string cookie = check.value("Cookie", "");
        // The account is created under the new cookie. Unlike in the base SetUp(), the created
        // record is not loaded, so masterData keeps the first lord's.
        client.masterData.Cookie = cookie;
        await([&](auto cb) { main.createAccount(name, 0, login["authToken"], 5, "0", cb); });
        client.masterData.Cookie = kept;
        return cookie;
    }
    // Switches the cookie alone; the user record in masterData stays that of the lord loaded
    // before.
    void as(const std::string& cookie) { client.masterData.Cookie = cookie; }

    // The welcome mail's goods into the store: 5 pieces of good 100.
    void takeWelcomeGoods() {
        // Works for whichever lord is active, and takes the first mail of the list.
        const json mail = await([&](auto cb) { news.getNews(1, 0, 0, cb); }).value();
        ASSERT_TRUE(mail.is_array() && !mail.empty());
        await([&](auto cb) { news.takeItem(mail[0].value("Id", int64_t{0}), cb); });
    }
    // Waits until the screen is current, then returns a pointer the caller does not own. It is
    // null when the scene is of another type, which callers assert against.
    template <class Screen>
    Screen* open(const std::function<void()>& go) {
        enter(Screen::kSceneName, go);
        return dynamic_cast<Screen*>(e2e.loop().scenes().scene(Screen::kSceneName));
    }
    // With several dialogs on the stage the last child wins, since each later match replaces the
    // earlier one.
    std::shared_ptr<ui::control::AlertDialog> dialog() {
        std::shared_ptr<ui::control::AlertDialog> found;
        for (const auto& child : e2e.loop().stage().root().children())
            if (auto d = std::dynamic_pointer_cast<ui::control::AlertDialog>(child)) found = d;
        return found;
    }
    // Calls the dialog's callback directly instead of tapping a button. The shared pointer keeps
    // the dialog alive through both calls, even if the callback takes it off the stage.
    void answerDialog(int button) {
        auto shown = dialog();
        ASSERT_NE(shown, nullptr);
        shown->callback(button);
        shown->close();
        e2e.loop().advance(300);
    }
    // Hides the base fixture's function, which adds ".png" itself; names given here carry their
    // extension.
    void screenshot(const std::string& name) { e2e.screenshot(dir.path(), name); }
};

TEST_F(TradeEndToEnd, AnOfferOfOneLordIsBoughtByAnotherAndBothListTheTrade) {
    as(bob);
    takeWelcomeGoods();
    const json registered =
        await([&](auto cb) { trade.registerTradeSell(3, 10, 1, 1, 1, kGood, cb); }).value();
    // A reply without an ECode counts as -1 and so fails too.
    ASSERT_EQ(registered.value("ECode", -1), 0) << registered.dump();
    as(ann);

    // The market place's context-menu button.
    ui::control::CommUIHost hudFrame(client);
    hudFrame.showFrame();
    // Goes through the HUD's click handler with the button's id, so the button's link to the
    // market is tested as well.
    auto* market = open<ui::popup::TradePurchase>(
        [&] { hudFrame.commUI()->onClick(libs::enum_::ButtonData::idOf(libs::enum_::ButtonData::TRADE)); });
    ASSERT_NE(market, nullptr);
    market->chooseGood(kGood);
    ASSERT_TRUE(e2e.runUntil([&] { return market->table()->rowCount() == 1; }));
    EXPECT_EQ(market->table()->cellsOf(0)[1], "3");
    EXPECT_EQ(market->table()->cellsOf(0)[4], "Bob");
    EXPECT_EQ(market->table()->cellsOf(0)[5], "10");
    EXPECT_EQ(market->goldLabel()->text(), "1000");
    // A single row leaves no further page to turn to.
    EXPECT_TRUE(market->pager()->right_button->getDisabled());
    screenshot("trade-market.png");

    market->table()->tapRow(0);  // the first row of a fresh list is selected: the contract opens
    ASSERT_TRUE(e2e.runUntil(
        [&] { return e2e.loop().scenes().currentSceneName() == ui::popup::TradeContract::kSceneName; }));
    e2e.loop().advance(300);
    auto* contract = dynamic_cast<ui::popup::TradeContract*>(
        e2e.loop().scenes().scene(ui::popup::TradeContract::kSceneName));
    ASSERT_NE(contract, nullptr);
    EXPECT_TRUE(contract->contractButton()->getDisabled());
    contract->quantityField()->setText("4");
    // The edit handler is called by hand after each setText(). With 3 pieces on offer, 4 keeps the
    // button disabled and 2 enables it.
    contract->quantityEdited("4");  // beyond the offer
    EXPECT_TRUE(contract->contractButton()->getDisabled());
    contract->quantityField()->setText("2");
    contract->quantityEdited("2");
    EXPECT_FALSE(contract->contractButton()->getDisabled());
    // 2 pieces at 10 each.
    EXPECT_EQ(contract->totalPrice(), 20);
    contract->contract();
    // The button is disabled as soon as the question is up, before it is answered.
    EXPECT_TRUE(contract->contractButton()->getDisabled());
    answerDialog(1);
    ASSERT_TRUE(waitFor("ConcludeTradeSell"));
    // Waits for the return to the market and for the refreshed row: 3 offered less 2 bought leaves
    // 1. The row count alone would not do, as it was 1 before the purchase too.
    ASSERT_TRUE(e2e.runUntil([&] {
        return e2e.loop().scenes().currentSceneName() == ui::popup::TradePurchase::kSceneName &&
               market->table()->rowCount() == 1 && market->table()->cellsOf(0)[1] == "1";
    }));
    // 1000 less the price of 20: the buyer pays nothing on top.
    EXPECT_EQ(market->goldLabel()->text(), "980");

    auto* bought = open<ui::popup::TradeBuyList>([&] { client.myLink.goTradeBuyList(); });
    ASSERT_NE(bought, nullptr);
    ASSERT_TRUE(e2e.runUntil([&] { return bought->table()->rowCount() == 1; }));
    EXPECT_EQ(bought->table()->cellsOf(0)[1], "2");
    EXPECT_EQ(bought->table()->cellsOf(0)[3], "Bob");

    // The sell list is fetched for the active lord, so Bob must be active before it opens. The
    // same column that named Bob to the buyer now names Ann.
    as(bob);
    auto* sold = open<ui::popup::TradeSellList>([&] { client.myLink.goTradeSellList(); });
    ASSERT_NE(sold, nullptr);
    ASSERT_TRUE(e2e.runUntil([&] { return sold->table()->rowCount() == 1; }));
    EXPECT_EQ(sold->table()->cellsOf(0)[3], "Ann");
    EXPECT_TRUE(sold->pager()->left_button->getDisabled());
    EXPECT_TRUE(sold->pager()->right_button->getDisabled());

    // The shortcut goes to the item mail, here a stand-in screen under its path.
    e2e.loop().scenes().registerScene("ui.popup.NewsItem",
                                      [] { return std::make_unique<ItemMailStandIn>(); });
    // tapOn() does nothing when the object has no point to tap, so a missing shortcut shows up as
    // the failed wait below.
    tapOn(sold->shortcut());
    EXPECT_TRUE(e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == "ui.popup.NewsItem"; }));
}

TEST_F(TradeEndToEnd, TheSaleScreenChecksWhatIsHeldThenRegistersAndWithdrawsAnOffer) {
    takeWelcomeGoods();
    auto* sale = open<ui::popup::TradeSale>([&] { client.myLink.goTradeSale(); });
    ASSERT_NE(sale, nullptr);
    // Waits for the caravan label to be filled before the form is used.
    ASSERT_TRUE(e2e.runUntil([&] { return sale->caravansLabel()->text() == "10/10"; }));
    EXPECT_TRUE(sale->registerButton()->getDisabled());
    sale->chooseGood(kGood);
    // Both fields are set before edited() runs once, so the form is judged on the pair.
    const auto type = [&](const char* quantity, const char* price) {
        sale->quantityField()->setText(quantity);
        sale->priceField()->setText(price);
        sale->edited();
    };
    type("7", "13");
    // 7 × 13 = 91, and 5 % of that is 4.55, rounded up to 5.
    EXPECT_NE(sale->commissionLine()->text().find(": 5"), std::string::npos)
        << sale->commissionLine()->text();
    EXPECT_NE(sale->caravanLine()->text().find(": 1"), std::string::npos);
    // The form accepts 7 although 5 are held; the stock is checked in registerOffer().
    ASSERT_FALSE(sale->registerButton()->getDisabled());
    sale->registerOffer();  // 7 of the 5 held
    ASSERT_TRUE(e2e.runUntil([&] { return !hud.alerts.empty(); }));
    EXPECT_EQ(hud.alerts.back(), client.text.getErrorMsg(-8202));
    // The refusal comes from the client: no request reached the server.
    EXPECT_TRUE(logOf("RegisterTradeSell").empty());

    type("5", "13");
    sale->registerOffer();
    ASSERT_TRUE(e2e.runUntil([&] { return sale->table()->rowCount() == 1; }));
    // The offer ties up one of the ten caravans.
    EXPECT_EQ(sale->caravansLabel()->text(), "9/10");
    EXPECT_EQ(sale->goldLabel()->text(), "996");  // 5 × 13 × 5 % = 3.25, rounded up
    EXPECT_TRUE(sale->quantityField()->text().empty());
    EXPECT_TRUE(sale->registerButton()->getDisabled());
    screenshot("trade-sale.png");

    sale->table()->tapRow(0);  // the selected row: the withdraw question
    answerDialog(1);
    // The withdrawal must both empty the table and bring the caravan back, 9/10 to 10/10.
    ASSERT_TRUE(e2e.runUntil(
        [&] { return sale->table()->rowCount() == 0 && sale->caravansLabel()->text() == "10/10"; }));
    EXPECT_TRUE(sale->pager()->right_button->getDisabled());
}

}  // namespace
