// The market exchange's arithmetic: the two ways the amount is bounded, the slider and the steps of 100, and
// the cases where nothing can be exchanged (no rate, an empty source, a full target).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/popup/ExchangeCalc.hpp"

namespace {

using ui::popup::ExchangeCalc;
using R = ExchangeCalc::Resource;

// One user action and what has to hold right after it. The steps of a case run on the same
// calculator, so each one starts from the amount the previous step left.
struct Step {
    enum Kind { Slide, Plus, Minus } kind;
    // The slider's percentage, read for Slide only; Plus and Minus steps carry a 0 that nothing
    // looks at.
    int value = 0;
    int64_t amount;                // afterwards
    // Plus and minus put the slider somewhere in each case, even when the amount stays put. A
    // slide mostly gives nullopt, because the slider is already where the user left it; the
    // exceptions are FullTarget and NoMarketPlace, where it is sent back to 0.
    std::optional<double> slider;  // where the slider is put, when it is
};

// A starting state with the steps played on it. The rows are positional, so the order of the
// fields matters: four stocks, the capacity, the rate, the two choices, the mode, the steps and
// the final target stock.
struct Case {
    std::string name;
    int64_t lumber, stone, iron, gold, capacity;
    double rate;
    R source, target;
    // Which side bounds the amount. With 250 gold, 200 of free room and a rate of 0.5, the room
    // could take 200 / 0.5 = 400, so the source is the limit and the mode is 0. With 10000 gold
    // the 400 is smaller and the mode is 1.
    int mode;
    std::vector<Step> steps;
    // The target's stock plus the amount times the rate: 1000 lumber and 200 gold at 0.5 end at
    // 1100.
    int64_t targetAfter;  // at the end
};

class ExchangeCalcCases : public ::testing::TestWithParam<Case> {};

// Sets up the stocks, the rate and the choices, then replays the steps and compares the calculator
// after each one. The step index goes into most messages, since several steps of a case may expect
// the same amount.
TEST_P(ExchangeCalcCases, StepsGiveTheirAmountsAndSliderPlaces) {
    const Case& c = GetParam();
    ExchangeCalc calc;
    // Index 0 is a filler: lumber, stone, iron and gold sit at 1 to 4. Gold's place here differs
    // from its wire code, which is 0.
    calc.setHoldings({0, c.lumber, c.stone, c.iron, c.gold}, c.capacity);
    calc.setRate(c.rate);
    // A new calculator starts with gold as its source and lumber as its target, so only a
    // differing choice is made. The ASSERT ends the case at once if the choice is refused, as the
    // later amounts would mean nothing.
    if (c.source != R::Gold) {
        ASSERT_TRUE(calc.choose(ExchangeCalc::Column::Source, c.source));
    }
    if (c.target != R::Lumber) {
        ASSERT_TRUE(calc.choose(ExchangeCalc::Column::Target, c.target));
    }
    // Comes after holdings, rate and choices, since the expected mode depends on all of them.
    calc.resetAmount();
    EXPECT_EQ(calc.mode(), c.mode);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        const auto outcome = step.kind == Step::Slide  ? calc.slide(step.value)
                             : step.kind == Step::Plus ? calc.plus()
                                                       : calc.minus();
        EXPECT_EQ(calc.amount(), step.amount) << "step " << i;
        // Compares presence first, so that a place given unexpectedly, or one left out, fails as
        // well; the values are read only when both exist.
        EXPECT_EQ(outcome.slider.has_value(), step.slider.has_value()) << "step " << i;
        if (outcome.slider && step.slider) {
            EXPECT_DOUBLE_EQ(*outcome.slider, *step.slider) << "step " << i;
        }
        // An amount of 0 must never be confirmable, whatever reason kept it there.
        EXPECT_EQ(calc.confirmable(), step.amount > 0);
    }
    EXPECT_EQ(calc.targetAfter(), c.targetAfter);
}

// Amounts move in whole hundreds, rounded down: 250 gold leave a span of 200, where 50% is 100,
// while 30% is 60 and gives 0. In mode 1 a span of 400 puts the slider at 25 for an amount of 100.
// A plus that can't add anything still sends the slider to 100. The last argument names each test
// after its case, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExchangeCalcCases,
    ::testing::Values(
        // Gold 250 at 0.5 into lumber 1000 of 1200: all of the gold fits; a further plus finds 50 gold left.
        Case{"WorkedExample",
             1000,
             0,
             0,
             250,
             1200,
             0.5,
             R::Gold,
             R::Lumber,
             0,
             {{Step::Slide, 100, 200, std::nullopt}, {Step::Plus, 0, 200, 100.0}},
             1100},
        Case{"SliderSpansWholeHundreds",
             0,
             0,
             0,
             250,
             5000,
             0.5,
             R::Gold,
             R::Lumber,
             0,
             {{Step::Slide, 50, 100, std::nullopt}, {Step::Slide, 30, 0, std::nullopt}},
             0},
        // 10000 gold would overflow 200 of room: the room is the limit.
        Case{"FreeRoomBounds",
             1000,
             0,
             0,
             10000,
             1200,
             0.5,
             R::Gold,
             R::Lumber,
             1,
             {{Step::Slide, 100, 400, std::nullopt}, {Step::Slide, 50, 200, std::nullopt}},
             1100},
        Case{"StepsInModeOne",
             1000,
             0,
             0,
             10000,
             1200,
             0.5,
             R::Gold,
             R::Lumber,
             1,
             {{Step::Plus, 0, 100, 25.0}, {Step::Plus, 0, 200, 50.0}, {Step::Minus, 0, 100, 25.0}},
             1050},
        Case{"StepsInModeZero",
             0,
             0,
             0,
             1000,
             5000,
             0.5,
             R::Gold,
             R::Lumber,
             0,
             {{Step::Plus, 0, 100, 10.0},
              {Step::Plus, 0, 200, 20.0},
              {Step::Minus, 0, 100, 10.0},
              {Step::Minus, 0, 0, 0.0},
              {Step::Minus, 0, 0, 0.0}},
             0},
        Case{"SourceBelowAHundred",
             0,
             0,
             99,
             0,
             5000,
             0.7,
             R::Iron,
             R::Stone,
             0,
             {{Step::Slide, 100, 0, std::nullopt}, {Step::Plus, 0, 0, 100.0}},
             0},
        Case{"FullTarget",
             1200,
             500,
             0,
             0,
             1200,
             0.7,
             R::Stone,
             R::Lumber,
             1,
             {{Step::Slide, 60, 0, 0.0}, {Step::Plus, 0, 0, 100.0}, {Step::Minus, 0, 0, 0.0}},
             1200},
        // Without a market place nothing can be gained, and nothing divides by the rate of 0.
        Case{"NoMarketPlace",
             100,
             0,
             0,
             5000,
             1200,
             0,
             R::Gold,
             R::Lumber,
             0,
             {{Step::Slide, 100, 0, 0.0}, {Step::Plus, 0, 0, 100.0}, {Step::Minus, 0, 0, 0.0}},
             100},
        Case{"EmptySource",
             100,
             0,
             0,
             0,
             1200,
             0.7,
             R::Gold,
             R::Lumber,
             0,
             {{Step::Minus, 0, 0, 0.0}, {Step::Slide, 100, 0, std::nullopt}},
             100}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// A resource can't be on both sides at once: the choice already held by the other column is
// refused and changes nothing, while an accepted choice drops the amount back to 0.
TEST(ExchangeCalc, ChoicesRefuseTheOtherColumnsResourceAndResetTheAmount) {
    ExchangeCalc calc;
    calc.setHoldings({0, 0, 0, 0, 1000}, 5000);
    calc.setRate(0.5);
    calc.resetAmount();
    ASSERT_EQ(calc.source(), R::Gold);
    ASSERT_EQ(calc.target(), R::Lumber);
    EXPECT_FALSE(calc.choose(ExchangeCalc::Column::Source, R::Lumber));
    EXPECT_FALSE(calc.choose(ExchangeCalc::Column::Target, R::Gold));
    // Raises the amount above 0 first, otherwise the reset by the next choice would not show.
    calc.plus();
    ASSERT_EQ(calc.amount(), 100);
    EXPECT_TRUE(calc.choose(ExchangeCalc::Column::Target, R::Stone));
    EXPECT_EQ(calc.amount(), 0);
    // Stone was free as a source until it became the target just above; the refusal follows the
    // current choices, not the starting ones.
    EXPECT_FALSE(calc.choose(ExchangeCalc::Column::Source, R::Stone));
    EXPECT_EQ(calc.target(), R::Stone);
}

// The numbers sent to the server. Gold is 0 as a source although it is last in the holdings; the
// other codes tested equal their index there.
TEST(ExchangeCalc, WireCodes) {
    EXPECT_EQ(ExchangeCalc::sourceCode(R::Gold), 0);
    EXPECT_EQ(ExchangeCalc::sourceCode(R::Lumber), 1);
    EXPECT_EQ(ExchangeCalc::sourceCode(R::Iron), 3);
    EXPECT_EQ(ExchangeCalc::targetCode(R::Stone), 2);
}

}  // namespace
