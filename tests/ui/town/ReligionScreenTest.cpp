// The religion rite screen: the race's texts and sound, a refused quote and the cost check.
#include <gtest/gtest.h>

#include "libs/enum/MyColorCode.hpp"
#include "ui/popup/Religion.hpp"
#include "ui/town/TownFixture.hpp"

namespace {

using nlohmann::json;
using towntest::TownFixture;
using ui::popup::Religion;

// Opens the rite screen on a mosque. Opening it already sends the request for the costs, so each
// test starts with one command posted and unanswered.
struct ReligionScreenTest : TownFixture {
    Religion* screen = nullptr;

    // A race-1 town with a level-2 mosque on site 5, the mosque tapped.
    void open(double gold = 1000) {
        // The last argument is the race; it has to fit the building, as type 52 is the mosque of
        // race 1.
        json u = user(5, {{5, {52, 2}}}, 1);
        u["Res"]["Gold"] = gold;
        client.masterData.update(u);
        ui::Town& town = enterTown();
        tapSite(town, 5);
        loop.advance(400);
        go(&libs::utils::MyLink::goReligion);
        screen = dynamic_cast<Religion*>(loop.scenes().scene(Religion::kSceneName));
        ASSERT_NE(screen, nullptr);
    }
    // Compares the label's actual text colour with a named one. The name must exist in the colour
    // table, since the lookup is dereferenced unchecked.
    bool drawnIn(const cls::utils::Label* label, const std::string& name) {
        return label->textObject().color() == cls::utils::colorOf(*libs::enum_::MyColorCode::find(name));
    }
};

// The table is indexed by race, 0 to 2. Any later race has no rite and gives an empty result.
TEST(RiteTable, EachRaceHasItsBuildingTextsAndSound) {
    EXPECT_EQ(ui::popup::riteOf(0)->building, 51);
    EXPECT_STREQ(ui::popup::riteOf(1)->name, "TEXT_WORSHIP");
    EXPECT_STREQ(ui::popup::riteOf(1)->title, "BUTTONDATA_RELIGION_1");
    EXPECT_EQ(ui::popup::riteOf(2)->building, 53);
    EXPECT_FALSE(ui::popup::riteOf(3));
}

// Walks through a whole rite: the quote is requested on opening, answered, shown as costs, and the
// rite is then sent and closes the screen.
TEST_F(ReligionScreenTest, ARaceOneRiteShowsItsTextsQuotesAndSendsTheRite) {
    // Holds exactly the 100 gold the quote will ask for, the edge at which a rite is still
    // affordable.
    open(100);
    const std::string rite = client.text.getName("UI", "TEXT_WORSHIP");
    EXPECT_EQ(screen->titleLabel()->text(), client.text.getName("UI", "BUTTONDATA_RELIGION_1"));
    EXPECT_EQ(screen->riteButton()->getLabel(), rite);
    EXPECT_EQ(screen->descLabel()->text(), client.text.getName("UI", "RELIGION_EFFECT_DESC", {rite}));
    EXPECT_EQ(lastBody(), "c=GetResourceReligion,");
    EXPECT_FALSE(screen->riteButton()->getDisabled()) << "enabled on entry";
    // The button looks enabled before the quote arrives, yet the tap must send nothing; the last
    // command is still the request for the quote.
    tap(centreOf(*screen->riteButton()));
    EXPECT_EQ(lastBody(), "c=GetResourceReligion,") << "no rite before the quote has come";
    // Costs arrive as negative amounts and are displayed without the sign, -100 as 100.
    answerLast({{"ECode", 0}, {"Res", {{"Gold", -100}, {"Lumber", -5}}}});
    EXPECT_EQ(screen->costs()->amount("Gold")->text(), "100");
    EXPECT_TRUE(drawnIn(screen->costs()->amount("Gold"), "default"));  // as much as held
    ASSERT_FALSE(screen->riteButton()->getDisabled());

    tap(centreOf(*screen->riteButton()));
    EXPECT_EQ(lastBody(), "c=Religion,");
    EXPECT_TRUE(screen->riteButton()->getDisabled());  // one rite at a time
    answerLast({{"ECode", 0}, {"User", user(5, {{5, {52, 2}}}, 1)}});
    loop.advance(250);
    EXPECT_EQ(loop.scenes().currentSceneName(), ui::Town::kSceneName);
}

// Costs of 0 are affordable and keep the default colour, so the button must be blocked by the
// missing quote and not by the cost check.
TEST_F(ReligionScreenTest, ARefusedQuoteShowsTheBlessingLineAndZeroCosts) {
    open();
    answerLast({{"ECode", -7030}});
    EXPECT_EQ(screen->messageLabel()->text(), client.text.getName("UI", "RELIGION_BLESSING_DESC"));
    EXPECT_EQ(screen->costs()->amount("Gold")->text(), "0");
    EXPECT_TRUE(drawnIn(screen->costs()->amount("Gold"), "default"));
    EXPECT_TRUE(screen->riteButton()->getDisabled());
    tap(centreOf(*screen->riteButton()));
    // The one command is the request for the quote; the tap added none.
    EXPECT_EQ(t.posts().posts.size(), 1u);
}

// One gold short, 99 against 100: the amount turns to the error colour and the rite is blocked.
TEST_F(ReligionScreenTest, ACostAboveTheStockBlocksTheRite) {
    open(99);
    answerLast({{"ECode", 0}, {"Res", {{"Gold", -100}}}});
    EXPECT_TRUE(drawnIn(screen->costs()->amount("Gold"), "error"));
    EXPECT_TRUE(screen->riteButton()->getDisabled());
}

}  // namespace
