// The market exchange screen: its choices and marks, what it shows without a market place, and that it
// closes after the reply whatever it is.
#include <gtest/gtest.h>

#include "ui/popup/Exchange.hpp"
#include "ui/town/TownFixture.hpp"

namespace {

using nlohmann::json;
using towntest::TownFixture;
using ui::popup::Exchange;
using R = ui::popup::ExchangeCalc::Resource;
using Column = ui::popup::ExchangeCalc::Column;

// Opens the real screen inside a town, so the taps pass through the buttons and the checks read
// the labels, marks and gauges.
struct ExchangeScreenTest : TownFixture {
    Exchange* exchange = nullptr;

    // Each site maps to a building type and level: {1, {16, 1}} is type 16 at level 1 on site 1
    // and gives a rate of 70%, an empty map gives 0%. The user record has to be stored before the
    // town is entered and the screen opened.
    void open(const std::map<int, std::pair<int, int>>& sites) {
        client.masterData.update(user(1, sites));
        enterTown();
        go(&libs::utils::MyLink::goExchange);
        exchange = dynamic_cast<Exchange*>(loop.scenes().scene(Exchange::kSceneName));
    }
    // A button's chosen state is read from the visibility of its pressed picture.
    bool pressed(const ui::control::IconButton* button) { return button->pressed.get()->isVisible(); }
};

TEST_F(ExchangeScreenTest, ChoicesMoveTheMarksAndStayForTheNextVisit) {
    open({{1, {16, 1}}});
    EXPECT_EQ(exchange->rateLabel()->text(), "X 70%");
    EXPECT_TRUE(pressed(exchange->sourceButton(R::Gold)));
    EXPECT_TRUE(pressed(exchange->targetButton(R::Lumber)));
    // The mark is drawn 2 to the left of its button, and 2 above it in the check of the target
    // mark below.
    EXPECT_DOUBLE_EQ(exchange->sourceMark()->x(), exchange->sourceButton(R::Gold)->x() - 2);

    tap(centreOf(*exchange->sourceButton(R::Lumber)));  // the target's resource: refused
    EXPECT_EQ(exchange->calc().source(), R::Gold);
    // Iron as the target frees lumber and leaves stone available as the next source.
    tap(centreOf(*exchange->targetButton(R::Iron)));
    tap(centreOf(*exchange->plusButton()));
    ASSERT_EQ(exchange->calc().amount(), 100);
    tap(centreOf(*exchange->sourceButton(R::Stone)));
    EXPECT_EQ(exchange->calc().amount(), 0);  // a new choice starts again from 0
    EXPECT_TRUE(exchange->confirmButton()->getDisabled());
    EXPECT_TRUE(pressed(exchange->sourceButton(R::Stone)));
    EXPECT_FALSE(pressed(exchange->sourceButton(R::Gold)));
    EXPECT_DOUBLE_EQ(exchange->targetMark()->y(), exchange->targetButton(R::Iron)->y() - 2);
    EXPECT_EQ(exchange->goldLabel()->text(), "1000(-0)");

    // One step of 100 stone at 70%: stone goes from 500 to 400, iron from 500 to 570.
    tap(centreOf(*exchange->plusButton()));
    EXPECT_EQ(exchange->rowLabel(2)->text(), "400");
    EXPECT_EQ(exchange->rowLabel(3)->text(), "570");
    // For the source row, yellow is what remains and red what was held before, so the strip
    // between 400 and 500 is the part given away. The target row's green gauge shows the stock
    // after the gain.
    EXPECT_DOUBLE_EQ(exchange->rowGauge(2, "yellow")->value(), 400);
    EXPECT_DOUBLE_EQ(exchange->rowGauge(2, "red")->value(), 500);
    EXPECT_DOUBLE_EQ(exchange->rowGauge(3, "green")->value(), 570);

    tap(centreOf(*exchange->cancelButton()));  // closes without sending
    // Gives the closing time to finish before the screen is opened again.
    loop.advance(250);
    EXPECT_TRUE(t.posts().posts.empty());
    // The second visit is checked through the pointer taken by open(), so the test relies on the
    // same scene object serving both visits. The choices survive; the amount and the slider start
    // from 0.
    go(&libs::utils::MyLink::goExchange);
    EXPECT_EQ(exchange->calc().source(), R::Stone);
    EXPECT_EQ(exchange->calc().target(), R::Iron);
    EXPECT_EQ(exchange->calc().amount(), 0);
    EXPECT_EQ(exchange->slider()->value(), 0);
}

TEST_F(ExchangeScreenTest, WithoutAMarketPlaceNothingCanBeExchanged) {
    open({});
    EXPECT_EQ(exchange->rateLabel()->text(), "X 0%");
    tap(centreOf(*exchange->plusButton()));
    EXPECT_EQ(exchange->calc().amount(), 0);
    // The slider goes to its end although the amount is still 0, as the calculator does for a plus
    // that adds nothing.
    EXPECT_EQ(exchange->slider()->value(), 100);
    EXPECT_TRUE(exchange->confirmButton()->getDisabled());
}

TEST_F(ExchangeScreenTest, AFailedExchangeShowsItsTextStoresNothingAndCloses) {
    open({{1, {16, 1}}});
    tap(centreOf(*exchange->plusButton()));
    tap(centreOf(*exchange->confirmButton()));
    // Source code 0 for gold, the amount 100, then target code 1 for lumber.
    EXPECT_EQ(lastBody(), "c=Exchange,0,100,1");
    answerLast({{"ECode", -7055}});
    loop.advance(250);
    EXPECT_EQ(hud.alerts, std::vector<std::string>{client.text.getErrorMsg(-7055)});
    // The reply carries no user record, and the gold must not be deducted locally either.
    EXPECT_EQ(client.masterData.User["Res"]["Gold"], 1000);
    EXPECT_EQ(loop.scenes().currentSceneName(), ui::Town::kSceneName);
}

}  // namespace
