// The trade screens with replies given by hand: the market's paging and row selection, the contract's
// replies, the sale screen's checks and withdrawal, and the concluded lists' paging.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Client.hpp"
#include "cls/utils/MyLabel.hpp"
#include "libs/enum/EffectType.hpp"
#include "platform/display/Group.hpp"
#include "platform/loop/EventLoop.hpp"
#include "support/TestClient.hpp"
#include "ui/TradeScenes.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/popup/TradeConclusions.hpp"
#include "ui/popup/TradeContract.hpp"
#include "ui/popup/TradePurchase.hpp"
#include "ui/popup/TradeSale.hpp"
#include "ui/town/TownHookRecorder.hpp"

namespace {

using nlohmann::json;

// Nothing answers by itself here: the test client keeps each post of a screen until a test replies
// to it, and time passes only through loop.advance. A test therefore decides what the screen looks
// like between a request and its reply.
struct TradeScreens : ::testing::Test {
    testsupport::TestClient t;
    Client& client = t.client();
    platform::EventLoop& loop = t.loop();
    towntest::TownHookRecorder hud;

    TradeScreens() {
        hud.install(client.hooks);
        ui::registerTradeScenes(client);
        client.masterData.update(user());
    }
    static json user(double gold = 1000) {
        return {{"Id", 7},
                {"Name", "Ann"},
                {"RaceId", 0},
                {"Lv", 10},
                {"Caravans", 10},
                {"MaxCaravans", 10},
                {"Res", {{"Gold", gold}}},
                {"NewsCnt", {{0}, {0}, {0}, {0}}}};
    }
    // Feature 100 is shown as "Silk" and region 3 as "Asia Minor"; expectations further down rest
    // on these two names.
    static json offer(int id, int amount = 3, int price = 10) {
        return {{"id", id},         {"feature", 100}, {"regionId", 3},      {"userName", "Bob"},
                {"amount", amount}, {"price", price}, {"requireTime", 600}, {"remainTime", 3600}};
    }
    // Ids start at 1, so the row at index i carries the offer i + 1; row 997 of a long page is
    // offer 998.
    static json offers(int count) {
        json list = json::array();
        for (int i = 0; i < count; ++i) list.push_back(offer(i + 1));
        return list;
    }

    // Searching backwards from position 0 can match only at the start of the body, and the comma
    // closes the command's name, so a longer command with the same beginning is not counted.
    std::size_t postsOf(const std::string& command) {
        std::size_t count = 0;
        for (const auto& post : t.posts().posts)
            if (post.body.rfind("c=" + command + ",", 0) == 0) ++count;
        return count;
    }
    // Runs from the newest post to the oldest. A command that was never sent gives an empty
    // string, so a comparison with the expected body fails instead of reading past the list.
    std::string lastBody(const std::string& command) {
        for (auto it = t.posts().posts.rbegin(); it != t.posts().posts.rend(); ++it)
            if (it->body.rfind("c=" + command + ",", 0) == 0) return it->body;
        return "";
    }
    // Answers the last post of the command with a body as it stands.
    void answerBody(const std::string& command, const std::string& body) {
        auto& posts = t.posts().posts;
        // The index is tested before it is lowered, so post 0 is still looked at and the unsigned
        // value is not used after it wraps. The newest match is taken because screens repeat their
        // requests, and an earlier one may have been left without a reply.
        for (std::size_t i = posts.size(); i-- > 0;) {
            if (posts[i].body.rfind("c=" + command + ",", 0) == 0) {
                t.posts().answer(i, body);
                // Lets the loop handle the reply without moving its time forward, so a test can
                // check the screen right afterwards.
                loop.advance(0);
                return;
            }
        }
        ADD_FAILURE() << "no post of " << command;
    }
    void answer(const std::string& command, const json& reply) { answerBody(command, reply.dump()); }
    // The screen must already have asked for the user: without a GetUserInfo post, answerBody
    // reports a failure.
    void userInfo(double gold = 1000) { answer("GetUserInfo", {{"ECode", 0}, {"User", user(gold)}}); }

    // Goes through the same link the game uses, then gives the scene change 300 ms to end. The
    // result is null if the scene found under that name is of another type.
    template <class Screen>
    Screen* open(void (libs::utils::MyLink::*go)()) {
        (client.myLink.*go)();
        loop.advance(300);
        EXPECT_EQ(loop.scenes().currentSceneName(), Screen::kSceneName);
        return dynamic_cast<Screen*>(loop.scenes().scene(Screen::kSceneName));
    }
    // Looks only at the direct children of the stage's root and keeps the last match, which is the
    // dialog drawn on top when several stand there.
    std::shared_ptr<ui::control::AlertDialog> dialog() {
        std::shared_ptr<ui::control::AlertDialog> found;
        for (const auto& child : loop.stage().root().children())
            if (auto d = std::dynamic_pointer_cast<ui::control::AlertDialog>(child)) found = d;
        return found;
    }
    // Stands for a tap on a dialog's button: 1 confirms and 2 cancels. The callback runs before
    // the close, and the shared pointer keeps the dialog alive through both. A missing dialog ends
    // only this helper, not the test that called it.
    void answerDialog(int button) {
        auto shown = dialog();
        ASSERT_NE(shown, nullptr);
        shown->callback(button);
        shown->close();
        loop.advance(300);
    }
};

TEST_F(TradeScreens, TheMarketPagesByTheCountAndShowsNothingOnAPageThatIsGone) {
    auto* market = open<ui::popup::TradePurchase>(&libs::utils::MyLink::goTradePurchase);
    userInfo(1234.9);
    // Gold is shown without its fraction, cut and not rounded: 1234.9 reads 1234.
    EXPECT_EQ(market->goldLabel()->text(), "1234");
    answer("GetTradeSellCount", 25);
    // The count comes first; the page itself is asked for only once the count shows that it
    // exists.
    answer("SearchTradeSell", offers(10));
    EXPECT_EQ(market->table()->rowCount(), 10u);
    EXPECT_TRUE(market->pager()->left_button->getDisabled());
    EXPECT_FALSE(market->pager()->right_button->getDisabled());
    market->nextPage();
    answer("GetTradeSellCount", 25);
    EXPECT_EQ(lastBody("SearchTradeSell"), "c=SearchTradeSell,100,2");
    // The rows of page 2 are left unanswered on purpose: the pager moves by the count alone and
    // does not wait for a page to arrive.
    market->nextPage();
    answer("GetTradeSellCount", 25);
    answer("SearchTradeSell", offers(5));
    EXPECT_TRUE(market->pager()->right_button->getDisabled());
    market->nextPage();  // the last page: nothing
    // One count each for the opening, page 2 and page 3; the refused step past the end sends none.
    EXPECT_EQ(postsOf("GetTradeSellCount"), 3u);

    // Back on page 3 after offers went: only two pages are left.
    market->refresh();
    userInfo();
    // Remembered so that the checks below can show that neither the vanished page nor the failed
    // count leads to another search.
    const std::size_t pagesAsked = postsOf("SearchTradeSell");
    answer("GetTradeSellCount", 15);
    EXPECT_EQ(postsOf("SearchTradeSell"), pagesAsked);
    EXPECT_EQ(market->table()->rowCount(), 0u);
    EXPECT_FALSE(market->pager()->left_button->getDisabled());
    EXPECT_TRUE(market->pager()->right_button->getDisabled());
    EXPECT_EQ(market->pager()->labelPageNo->text(), "3");

    market->chooseGood(101);  // another good starts at page 1
    EXPECT_EQ(market->pages().page(), 1);
    // A null body is not a count: the pager offers no next page and no rows are asked for.
    answerBody("GetTradeSellCount", "null");
    EXPECT_TRUE(market->pager()->right_button->getDisabled());
    EXPECT_EQ(postsOf("SearchTradeSell"), pagesAsked);
}

TEST_F(TradeScreens, TheCountsOfZeroTenElevenAndTwentyOffersGiveOneOneTwoAndTwoPages) {
    auto* market = open<ui::popup::TradePurchase>(&libs::utils::MyLink::goTradePurchase);
    userInfo();
    const std::pair<int, bool> cases[] = {{0, true}, {10, true}, {11, false}, {20, false}};
    for (const auto& [count, nextDisabled] : cases) {
        // Asks for a new count on page 1 in each round, which is why the previous button stays
        // disabled throughout. The rows are never answered, since the buttons depend on the count
        // alone.
        market->firstPage();
        answer("GetTradeSellCount", count);
        EXPECT_EQ(market->pager()->right_button->getDisabled(), nextDisabled) << count;
        EXPECT_TRUE(market->pager()->left_button->getDisabled());
    }
}

TEST_F(TradeScreens, ATapSelectsARowAndASecondTapOrTheCartOpensTheContract) {
    auto* market = open<ui::popup::TradePurchase>(&libs::utils::MyLink::goTradePurchase);
    userInfo();
    answer("GetTradeSellCount", 3);
    // The middle offer has its own id, amount and price, so a contract filled from a neighbouring
    // row would be noticed.
    answer("SearchTradeSell", json::array({offer(11), offer(12, 7, 20), offer(13)}));
    market->table()->tapRow(1);
    EXPECT_EQ(market->table()->selected(), 1u);
    // The first tap only selects; the market must still be the current scene before the second
    // one.
    EXPECT_EQ(loop.scenes().currentSceneName(), ui::popup::TradePurchase::kSceneName);
    market->table()->tapRow(1);
    loop.advance(300);
    EXPECT_EQ(loop.scenes().currentSceneName(), ui::popup::TradeContract::kSceneName);
    const auto& info = client.var.tradeContractInfo;
    EXPECT_EQ(info.id, 12);
    EXPECT_EQ(info.totalCount, 7);
    EXPECT_EQ(info.price, 20);
    EXPECT_EQ(info.sellers, "Bob");
    EXPECT_EQ(info.title, "Silk");
    EXPECT_EQ(info.timeRequired, 600);
}

// A page of 1,000 offers opens with the rows shown and those down to a list's height below; a row far down is
// built once scrolled to, shows its offer with its region's name, and a finger's taps select it and open its
// contract.
TEST_F(TradeScreens, ALongPageBuildsTheRowsInViewFirstAndARowFarDownActsOnceScrolledTo) {
    auto* market = open<ui::popup::TradePurchase>(&libs::utils::MyLink::goTradePurchase);
    userInfo();
    answer("GetTradeSellCount", 1000);
    json page = offers(1000);
    // Row 997 differs from the rest in four values, so the texts read later can come only from its
    // own offer.
    page[997].update({{"regionId", 4}, {"userName", "Cid"}, {"amount", 9}, {"price", 70}});
    page[998]["regionId"] = 99;  // no such region
    answer("SearchTradeSell", page);
    ui::popup::TradeTable& table = *market->table();
    // The table counts all offers at once, although most of its rows are not built yet; row()
    // gives null for those.
    ASSERT_EQ(table.rowCount(), 1000u);
    EXPECT_NE(table.row(12), nullptr);
    EXPECT_EQ(table.row(13), nullptr);
    // Collects the labels of a row in the order of its children: 0 is the region, 1 the amount, 4
    // the seller and 5 the price. The row is dereferenced unchecked, so it has to be built before
    // this is called.
    const auto shownTexts = [&](std::size_t index) {
        std::vector<std::string> texts;
        for (const auto& child : dynamic_cast<platform::Group&>(*table.row(index)).children())
            if (auto label = std::dynamic_pointer_cast<cls::utils::Label>(child))
                texts.push_back(label->text());
        return texts;
    };
    EXPECT_EQ(shownTexts(0)[0], "Asia Minor");
    // The selection frame is drawn over the rows, those built later too.
    const auto& drawn = table.list()->content().children();
    // Takes the last child for the frame. If a row built later were put on top of it, this would
    // return that row's position and the comparison with the selected row would fail.
    const auto frameTop = [&] { return drawn.back()->y(); };
    EXPECT_EQ(frameTop(), table.row(0)->y());

    // The distance is far beyond the list's length, so the list has to stop at its end; the one
    // frame that follows lets it build the rows now in view.
    table.list()->scrollToPosition(std::nullopt, -1e9);
    loop.advance(16);
    // Scrolling does not change the selection: the frame stays with row 0 while rows far below it
    // are added.
    EXPECT_EQ(frameTop(), table.row(0)->y());
    ASSERT_NE(table.row(999), nullptr);
    EXPECT_NE(table.rowButton(999), nullptr);
    // A row's place follows from its index alone, so it is right whatever was built before it.
    EXPECT_EQ(table.row(997)->y(), 997 * ui::popup::TradeTable::kRowPitch);
    const std::vector<std::string> far = shownTexts(997);
    ASSERT_EQ(far.size(), 6u);
    EXPECT_EQ(far[0], "Palestine");
    EXPECT_EQ(far[1], "9");
    EXPECT_EQ(far[4], "Cid");
    EXPECT_EQ(far[5], "70");
    // An unknown region leaves its cell empty, and the row after it is still built as usual.
    EXPECT_EQ(shownTexts(998)[0], "");
    EXPECT_EQ(shownTexts(999)[0], "Asia Minor");

    // Touches are given in stage coordinates, so a point inside the row is carried through the
    // transform it has after the scroll. It is computed once and serves both taps, which therefore
    // must not move the list.
    const platform::Point at = table.row(997)->stageTransform().apply({100, 24});
    // Press and release at the same point with no time between them, so the touch counts as a tap
    // and not as a drag of the list.
    const auto tap = [&] {
        loop.postTouch(platform::TouchPhase::Began, 1, at.x, at.y);
        loop.postTouch(platform::TouchPhase::Ended, 1, at.x, at.y);
        loop.advance(0);
    };
    tap();
    EXPECT_EQ(table.selected(), 997u);
    EXPECT_EQ(frameTop(), table.row(997)->y());
    tap();
    loop.advance(300);
    EXPECT_EQ(loop.scenes().currentSceneName(), ui::popup::TradeContract::kSceneName);
    // Row 997 is offer 998, and the region's name goes into the contract along with the seller.
    EXPECT_EQ(client.var.tradeContractInfo.id, 998);
    EXPECT_EQ(client.var.tradeContractInfo.sellers, "Cid");
    EXPECT_EQ(client.var.tradeContractInfo.departureArea, "Palestine");
}

// The contract for 10 pieces at 100 gold with gold for 3 of them.
struct TradeContractReplies : TradeScreens {
    ui::popup::TradeContract* contract = nullptr;

    void SetUp() override {
        // With 399 gold and a price of 100, three pieces cost 300 and a fourth is one gold out of
        // reach. The offer is stored before the screen opens, because the contract takes it from
        // the client's variables.
        client.masterData.update(user(399));
        client.var.tradeContractInfo = {.id = 5,
                                        .feature = 100,
                                        .title = "Silk",
                                        .sellers = "Bob",
                                        .price = 100,
                                        .departureArea = "Asia Minor",
                                        .timeRequired = 60,
                                        .totalCount = 10};
        contract = open<ui::popup::TradeContract>(&libs::utils::MyLink::goTradeContract);
        ASSERT_NE(contract, nullptr);
    }
    // Setting the text does not stand for typing, so the edit handler is called by hand; it is
    // also what enables the button. The quantity must be one the gold allows, 1 to 3 here, or the
    // helper stops before anything is sent.
    void confirmQuantity(const std::string& quantity) {
        contract->quantityField()->setText(quantity);
        contract->quantityEdited(quantity);
        ASSERT_FALSE(contract->contractButton()->getDisabled()) << quantity;
        contract->contract();
        answerDialog(1);
        ASSERT_EQ(lastBody("ConcludeTradeSell"), "c=ConcludeTradeSell,5," + quantity);
    }
};

TEST_F(TradeContractReplies, MaxFillsWhatTheGoldBuysAndTheButtonFollowsTheRule) {
    contract->max();
    EXPECT_EQ(contract->quantityField()->text(), "3");
    EXPECT_EQ(contract->totalPrice(), 300);
    EXPECT_FALSE(contract->contractButton()->getDisabled());
    // Four pieces cost 400 against 399 gold, 11 are more than the offer holds, and the other
    // refused texts are zero or no whole number. The allowed "1" comes last, so the button also
    // has to become enabled again.
    const std::pair<const char*, bool> cases[] = {{"4", true},   {"11", true},  {"0", true},  {"", true},
                                                  {"1.5", true}, {"1e3", true}, {"-1", true}, {"1", false}};
    for (const auto& [text, disabled] : cases) {
        contract->quantityEdited(text);
        EXPECT_EQ(contract->contractButton()->getDisabled(), disabled) << text;
    }
    contract->quantityEdited("");
    // With no valid quantity the line shows no figure at all, not even a zero.
    EXPECT_EQ(contract->totalLine()->text().find_first_of("0123456789"), std::string::npos);

    contract->quantityEdited("2");
    contract->contract();
    answerDialog(2);  // cancel: the button again, nothing sent
    EXPECT_FALSE(contract->contractButton()->getDisabled());
    EXPECT_EQ(postsOf("ConcludeTradeSell"), 0u);
}

TEST_F(TradeContractReplies, ANullReplyOrCodeZeroIsAPurchaseAndGoesBackToTheMarket) {
    for (const char* body : {"null", "{\"ECode\":0}"}) {
        // Each purchase leaves for the market, so the contract is opened anew for the next body
        // and the pointer is replaced; the offer in the client's variables is still there.
        contract = open<ui::popup::TradeContract>(&libs::utils::MyLink::goTradeContract);
        confirmQuantity("2");
        answerBody("ConcludeTradeSell", body);
        loop.advance(300);
        EXPECT_EQ(loop.scenes().currentSceneName(), ui::popup::TradePurchase::kSceneName) << body;
    }
    EXPECT_TRUE(hud.alerts.empty());
}

TEST_F(TradeContractReplies, AFailureKeepsTheContractAndShowsItsText) {
    confirmQuantity("2");
    answer("ConcludeTradeSell", {{"ECode", -7039}});
    EXPECT_EQ(loop.scenes().currentSceneName(), ui::popup::TradeContract::kSceneName);
    ASSERT_EQ(hud.alerts.size(), 1u);
    EXPECT_EQ(hud.alerts.back(), client.text.getErrorMsg(-7039));
    // The quantity would still be allowed, but after a failure the button waits for the next edit.
    // This is why the steps below edit the field before they confirm again.
    EXPECT_TRUE(contract->contractButton()->getDisabled());
    EXPECT_EQ(contract->quantityField()->text(), "2");

    contract->quantityEdited("2");
    confirmQuantity("2");
    answerBody("ConcludeTradeSell", "not json");  // no answer at all: the common failure text
    EXPECT_EQ(loop.scenes().currentSceneName(), ui::popup::TradeContract::kSceneName);
    EXPECT_EQ(hud.alerts.size(), 2u);

    contract->quantityEdited("2");
    confirmQuantity("2");
    answer("ConcludeTradeSell", {{"ECode", -424242}});  // a code without a text: logged, no box
    EXPECT_EQ(hud.alerts.size(), 2u);
    EXPECT_EQ(loop.scenes().currentSceneName(), ui::popup::TradeContract::kSceneName);
}

struct TradeSaleChecks : TradeScreens {
    ui::popup::TradeSale* sale = nullptr;

    void SetUp() override {
        sale = open<ui::popup::TradeSale>(&libs::utils::MyLink::goTradeSale);
        ASSERT_NE(sale, nullptr);
        // Answers the two requests of the opening screen, so each test starts with 1000 gold and
        // an empty list of own offers. The count answered here is the first of those that later
        // tests add up.
        userInfo();
        answer("GetTradeMySellCount", 0);
    }
    void type(const char* quantity, const char* price) {
        sale->quantityField()->setText(quantity);
        sale->priceField()->setText(price);
        sale->edited();
    }
};

TEST_F(TradeSaleChecks, TheFiguresAndThePriceBounds) {
    EXPECT_EQ(sale->caravansLabel()->text(), "10/10");
    type("25", "13");
    EXPECT_NE(sale->caravanLine()->text().find(": 3"), std::string::npos);
    // 25 pieces at 13 gold make 325, of which 5 percent is 16.25, rounded up to 17.
    EXPECT_NE(sale->commissionLine()->text().find(": 17"), std::string::npos);  // 16.25
    type("0", "13");
    EXPECT_TRUE(sale->registerButton()->getDisabled());
    // A price out of bounds does not disable the button as a quantity of zero does; it is caught
    // on registering, by a dialog, before the stock is asked for.
    for (const char* price : {"0", "1001"}) {
        type("1", price);
        sale->registerOffer();
        ASSERT_NE(dialog(), nullptr) << price;
        answerDialog(1);
    }
    EXPECT_EQ(postsOf("GetItemAmount"), 0u);
    // Both bounds belong to the allowed range.
    for (const char* price : {"1", "1000"}) {
        type("1", price);
        sale->registerOffer();
        EXPECT_EQ(lastBody("GetItemAmount"), "c=GetItemAmount,100") << price;
    }
}

TEST_F(TradeSaleChecks, WhatIsHeldDecidesBeforeAnythingIsOffered) {
    // Holding none of the good and holding fewer than the five offered are told apart by their
    // error codes. In both cases the sale ends at the stock check.
    const std::pair<int, int> cases[] = {{0, -8201}, {3, -8202}};
    for (const auto& [held, code] : cases) {
        type("5", "10");
        sale->registerOffer();
        answer("GetItemAmount", held);
        ASSERT_FALSE(hud.alerts.empty());
        EXPECT_EQ(hud.alerts.back(), client.text.getErrorMsg(code));
    }
    EXPECT_EQ(postsOf("RegisterTradeSell"), 0u);
    type("5", "10");
    sale->registerOffer();
    answer("GetItemAmount", 5);
    // Five pieces at 10 gold, ending with the good's number; holding exactly the quantity offered
    // is enough.
    EXPECT_EQ(lastBody("RegisterTradeSell"), "c=RegisterTradeSell,5,10,1,1,1,100");
    // The screen takes its new figures from the user in the reply. They fit the offer: the
    // commission on 50 gold is 2.5, rounded up to 3, which leaves 997, and five pieces take one
    // caravan.
    json after = user(997);
    after["Caravans"] = 9;
    answer("RegisterTradeSell", {{"ECode", 0}, {"User", after}});
    EXPECT_EQ(sale->caravansLabel()->text(), "9/10");
    EXPECT_EQ(sale->goldLabel()->text(), "997");
    EXPECT_TRUE(sale->priceField()->text().empty());
    // The first count belongs to the opening; the second shows that the own offers are loaded
    // again after a registration.
    EXPECT_EQ(postsOf("GetTradeMySellCount"), 2u);
}

TEST_F(TradeSaleChecks, WithdrawingTheLastOfferOfTheLastPageStepsBackAPage) {
    sale->firstPage();
    // Eleven offers leave a single one on page 2, so withdrawing it removes the whole page.
    answer("GetTradeMySellCount", 11);
    answer("ViewTradeMySell", offers(10));
    sale->nextPage();
    answer("GetTradeMySellCount", 11);
    EXPECT_EQ(lastBody("ViewTradeMySell"), "c=ViewTradeMySell,2");
    answer("ViewTradeMySell", json::array({offer(99)}));
    // The argument is the row on the page, not the offer's id; the id 99 in the request comes from
    // the offer shown there.
    sale->withdraw(0);
    answerDialog(1);
    EXPECT_EQ(lastBody("UnregisterTradeSell"), "c=UnregisterTradeSell,99");
    json after = user();
    // The reply's user must replace the stored record as a whole, not just the figures this screen
    // shows; the changed news count makes that visible.
    after["NewsCnt"] = {{0}, {1}, {0}, {0}};
    answer("UnregisterTradeSell", {{"ECode", 0}, {"User", after}});
    EXPECT_EQ(client.masterData.User["NewsCnt"][1][0], 1);
    // Ten offers fill one page only. Where the market would stay on its missing page, this list
    // steps back and asks for page 1.
    answer("GetTradeMySellCount", 10);
    EXPECT_EQ(lastBody("ViewTradeMySell"), "c=ViewTradeMySell,1");
    EXPECT_TRUE(sale->pager()->left_button->getDisabled());
}

TEST_F(TradeSaleChecks, TheOfferNamesTheGoodWhoseStockWasChecked) {
    type("5", "10");
    sale->registerOffer();
    EXPECT_EQ(lastBody("GetItemAmount"), "c=GetItemAmount,100");
    // The choice changes between the question and its answer. The offer must still name good 100,
    // because the five pieces held were counted for that good and nothing is known about 101.
    sale->chooseGood(101);  // while the stock is asked for
    answer("GetItemAmount", 5);
    EXPECT_EQ(lastBody("RegisterTradeSell"), "c=RegisterTradeSell,5,10,1,1,1,100");
}

TEST_F(TradeSaleChecks, AReloadKeepsTheOwnOffersUntilACountOrPageReplacesThem) {
    sale->firstPage();
    answer("GetTradeMySellCount", 1);
    answer("ViewTradeMySell", json::array({offer(4)}));
    ASSERT_EQ(sale->table()->rowCount(), 1u);
    sale->firstPage();
    EXPECT_EQ(sale->table()->rowCount(), 1u) << "while the count is on its way";
    // An object with an error code is not a count, so it must not be read as zero offers, which
    // would empty the table.
    answer("GetTradeMySellCount", {{"ECode", -1}});
    EXPECT_EQ(sale->table()->rowCount(), 1u) << "a failed count";
    sale->firstPage();
    answer("GetTradeMySellCount", 1);
    // The count is valid but the page is no list, so the rows already shown stay usable.
    answer("ViewTradeMySell", 7);
    EXPECT_EQ(sale->table()->rowCount(), 1u) << "a page that is a number";
    sale->withdraw(0);
    answerDialog(1);
    EXPECT_EQ(lastBody("UnregisterTradeSell"), "c=UnregisterTradeSell,4") << "the row still names its offer";
    // A code without a text: the withdrawal fails without a box, and the test can go on with the
    // list.
    answer("UnregisterTradeSell", {{"ECode", -424242}});
    sale->firstPage();
    // Only a real count of zero clears the table.
    answer("GetTradeMySellCount", 0);
    EXPECT_EQ(sale->table()->rowCount(), 0u);
}

TEST_F(TradeSaleChecks, LeavingByATabOrTheCloseButtonPlaysTheCloseSoundOnce) {
    namespace E = libs::enum_::EffectType;
    // Counts the close sounds since the last call and then clears the records, so each call covers
    // just the steps before it. Called without using the result, it throws away the sounds made
    // while opening a screen.
    const auto closes = [this] {
        int n = 0;
        for (const auto& start : t.platform().audio.starts()) n += start.clip == *E::soundFile(E::C_CLOSE);
        t.platform().audio.clearRecords();
        return n;
    };
    closes();
    client.myLink.goTradePurchase();  // what the market tab does
    loop.advance(300);
    EXPECT_EQ(closes(), 1);
    sale = open<ui::popup::TradeSale>(&libs::utils::MyLink::goTradeSale);
    closes();
    // The close button leaves the screen as well, so a sound played both by the button and on
    // leaving would be counted twice here.
    sale->close();
    loop.advance(300);
    EXPECT_EQ(closes(), 1);
}

// Native fields float above every dialog: each success or error box of the trade screens puts them aside
// while it stands and brings them back as it closes.
TEST_F(TradeScreens, TheNativeFieldsStepAsideWhileAnErrorOrSuccessBoxStands) {
    struct Case {
        const char* name;
        // Opens the box; gives the screen's fields.
        std::function<std::vector<platform::TextInput*>()> open;
        bool errorBox;  // an error box of the hook, else a dialog of the screen
    };
    const auto sale = [this] {
        auto* screen = open<ui::popup::TradeSale>(&libs::utils::MyLink::goTradeSale);
        userInfo();
        answer("GetTradeMySellCount", 1);
        answer("ViewTradeMySell", json::array({offer(4)}));
        return screen;
    };
    // The number held decides how far the sale of five gets: with 3 it ends at the stock check
    // with an error box, with 5 the registration is sent and waits for its reply.
    const auto registering = [this, sale](const json& held) {
        auto* screen = sale();
        screen->quantityField()->setText("5");
        screen->priceField()->setText("10");
        screen->edited();
        screen->registerOffer();
        answer("GetItemAmount", held);
        return std::vector<platform::TextInput*>{screen->quantityField(), screen->priceField()};
    };
    const Case cases[] = {
        {"too few held", [&] { return registering(3); }, true},
        {"offer refused",
         [&] {
             auto fields = registering(5);
             answer("RegisterTradeSell", {{"ECode", -8202}});
             return fields;
         },
         true},
        {"offer withdrawn",
         [&] {
             auto* screen = sale();
             screen->withdraw(0);
             answerDialog(1);
             // A successful withdrawal is announced by a dialog of the screen itself, so this case
             // is closed through answerDialog and not through the hook.
             answer("UnregisterTradeSell", {{"ECode", 0}, {"User", user()}});
             return std::vector<platform::TextInput*>{screen->quantityField(), screen->priceField()};
         },
         false},
        {"contract refused",
         [&] {
             // Two pieces at 10 gold are well within the fixture's 1000 gold, so the contract can
             // be confirmed and it is the reply that refuses it.
             client.var.tradeContractInfo = {.id = 5, .title = "Silk", .price = 10, .totalCount = 10};
             auto* screen = open<ui::popup::TradeContract>(&libs::utils::MyLink::goTradeContract);
             screen->quantityField()->setText("2");
             screen->quantityEdited("2");
             screen->contract();
             answerDialog(1);
             answer("ConcludeTradeSell", {{"ECode", -7039}});
             return std::vector<platform::TextInput*>{screen->quantityField()};
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded boxes add up over the cases, so each case is compared with the number
        // before it.
        const std::size_t boxes = hud.alerts.size();
        const auto fields = c.open();
        if (c.errorBox) {
            ASSERT_EQ(hud.alerts.size(), boxes + 1);
        } else {
            ASSERT_NE(dialog(), nullptr);
        }
        for (const auto* field : fields) EXPECT_FALSE(field->isVisible()) << "under the box";
        if (c.errorBox) {
            // Calling an empty function would throw, so the stored close handler is checked first.
            // Running it stands for the player closing the box and has to bring the fields back.
            ASSERT_TRUE(hud.alertCloses.back());
            hud.alertCloses.back()();
        } else {
            answerDialog(1);
        }
        for (const auto* field : fields) EXPECT_TRUE(field->isVisible()) << "after the box";
        // Leaves the screen so that the next case opens a new one. The field pointers belong to
        // the old screen and are not used after this.
        client.myLink.goTownFade();
        loop.advance(300);
    }
}

TEST_F(TradeScreens, BothConcludedListsPage) {
    // The second value is the stem of both commands: "TradeBuyConclusion" is counted with
    // GetTradeBuyConclusionCount and read with ViewTradeBuyConclusion.
    const std::pair<void (libs::utils::MyLink::*)(), std::string> lists[] = {
        {&libs::utils::MyLink::goTradeBuyList, "TradeBuyConclusion"},
        {&libs::utils::MyLink::goTradeSellList, "TradeSellConclusion"}};
    for (const auto& [go, command] : lists) {
        (client.myLink.*go)();
        loop.advance(300);
        // Both lists are the same class under different scene names, so the scene is looked up by
        // whichever name is current.
        auto* list =
            dynamic_cast<ui::popup::TradeConclusions*>(loop.scenes().scene(loop.scenes().currentSceneName()));
        ASSERT_NE(list, nullptr);
        // Twelve entries make two pages, so one step forward reaches the end.
        answer("Get" + command + "Count", 12);
        answer(
            "View" + command,
            json::array(
                {{{"feature", 100}, {"amount", 2}, {"remainTime", 0}, {"otherName", "Bob"}, {"price", 20}}}));
        EXPECT_EQ(list->table()->cellsOf(0)[0], "Silk");
        list->nextPage();
        // The buttons follow the step at once, before the new count has arrived.
        EXPECT_FALSE(list->pager()->left_button->getDisabled());
        EXPECT_TRUE(list->pager()->right_button->getDisabled());
        answer("Get" + command + "Count", 12);
        EXPECT_EQ(lastBody("View" + command), "c=View" + command + ",2");
        list->firstPage();
        EXPECT_TRUE(list->pager()->left_button->getDisabled());
    }
}

}  // namespace
