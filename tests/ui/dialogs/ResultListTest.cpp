/*
 * Opens the result panels for salvage, alchemy, elixir, enchant and rebirth with hand-written
 * replies and reads back their titles and texts. The rebirth tests go further: they press the
 * panel's revert button, confirm the price in an alert dialog and answer the post it sends, then
 * check the stored records and the callbacks to the screen behind. Banners are recorded instead of
 * run, and timers fire only as the loop is advanced.
 */
#include "ui/control/ResultList.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display/Text.hpp"
#include "support/TestClient.hpp"
#include "ui/dialogs/DialogHarness.hpp"

namespace {

using dialogtest::DialogHarness;
using nlohmann::json;

// Walks the tree depth first and adds to the caller's list, which it does not clear.
void collectTexts(const platform::DisplayObject& object, std::vector<std::string>& out) {
    if (const auto* text = dynamic_cast<const platform::Text*>(&object)) out.push_back(text->text());
    if (const auto* group = dynamic_cast<const platform::Group*>(&object))
        for (const auto& child : group->children()) collectTexts(*child, out);
}

// Keeps the texts apart, so that an amount can be matched as a whole text and not as a digit
// inside a sentence or a level.
std::vector<std::string> textsOf(const platform::DisplayObject& object) {
    std::vector<std::string> texts;
    collectTexts(object, texts);
    return texts;
}

bool shows(const platform::DisplayObject& object, const std::string& part) {
    return DialogHarness::textOf(object).find(part) != std::string::npos;
}

// The lambda handed to results appends to banners, which is declared before it and so exists for
// as long as results does.
struct ResultListTest : ::testing::Test {
    testsupport::TestClient t;
    DialogHarness h{t.client(), t.platform()};
    std::vector<std::pair<std::string, int64_t>> banners;
    ui::control::ResultList results{
        {h.controls, t.client().images, libs::model::ModelContext::of(t.client()), t.client().masterData,
         h.alert, [this](const std::string& text, int64_t ms) { banners.emplace_back(text, ms); }}};
};

TEST_F(ResultListTest, DecompositionShowsSuccessOnlyForMaterialsAndTheFailureThatHappened) {
    struct Case {
        json result;
        const char* title;
        const char* line;  // the description line, for the failures
    };
    // 8101 and 8999 succeed while their neighbours 8100 and 9000 fail, so the rows stand on both
    // edges of the material ids. 8500 lies between them, but its reply carries a level before and
    // after and is shown as a lost level. The second row has no amount and still counts as a
    // success.
    const Case cases[] = {
        {{{"ItemId", 8101}, {"amount", 2}}, "Salvage Succeeded!", nullptr},
        {{{"ItemId", 8999}}, "Salvage Succeeded!", nullptr},
        {{{"ItemId", 8100}, {"amount", 2}}, "Salvage Failure", "Only 2 x"},
        {{{"ItemId", 9000}, {"amount", 1}}, "Salvage Failure", "Only 1 x"},
        {{{"ItemId", 8500}, {"fromLv", 5}, {"toLv", 4}}, "Salvage Failure", "from level 5 to level 4"},
        {{{"ItemId", 0}}, "Salvage Failure", "Nothing came back."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result.dump());
        auto panel = results.DECOMPOSITION(c.result);
        EXPECT_EQ(panel->lbTitle().text(), c.title);
        EXPECT_FALSE(panel->rect().isVisible());
        if (c.line) {
            EXPECT_TRUE(shows(*panel, c.line));
        }
        // Taken off the stage so that panels do not pile up from row to row.
        panel->removeSelf();
    }
}

TEST_F(ResultListTest, TheStackAmountStandsOnTheTileOnlyAboveOne) {
    for (const int amount : {1, 3}) {
        auto panel = results.DECOMPOSITION({{"ItemId", 8101}, {"amount", amount}});
        const auto texts = textsOf(*panel);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), std::to_string(amount)), amount > 1 ? 1 : 0);
        panel->removeSelf();
    }
}

TEST_F(ResultListTest, AlchemyRunsItsFollowUpTwoHundredMillisecondsAfterEvenAFailure) {
    int after = 0;
    // An ItemId of 0 means that nothing was made; the follow-up has to run all the same, or
    // whatever waits on it would not go on.
    auto panel = results.ALCHEMIZE({{"ItemId", 0}}, [&] { ++after; });
    EXPECT_EQ(panel->lbTitle().text(), "Alchemy Failure");
    h.loop().advance(199);
    EXPECT_EQ(after, 0);
    h.loop().advance(1);
    EXPECT_EQ(after, 1);
}

TEST_F(ResultListTest, ElixirUseWithAnEffectValueOfZeroShowsLevelZero) {
    // Zero is a real value and gives level 0, while null means no value and falls back to the
    // elixir's own level and effect name. An unknown elixir gives level 0 even with a value of 3.
    EXPECT_EQ(results.levelText(5001, 0), "Lv.0");
    EXPECT_EQ(results.levelText(5001, nullptr), "Lv.1 (" + t.client().text.getDesc("EFFECT", 101) + ")");
    EXPECT_EQ(results.levelText(777, 3), "Lv.0");
    auto panel = results.USEELIXIR({{"Result", 0}, {"ItemId", 1003}, {"elixirId", 5001}, {"effValue", 0}});
    EXPECT_TRUE(shows(*panel, "Elixir : Lv.0"));
}

TEST_F(ResultListTest, EnchantShowsTheLevelOfItsElixirWhateverTheEffectValue) {
    // The first enchant of a plain item: the reply's effect value is the one before the enchant.
    const json record = {{"ItemId", 1003}, {"ElixirId", 0}};
    // The same effValue of 0 that gives Lv.0 for an elixir's use must not be taken here: elixir
    // 5001 gives Lv.1.
    auto success =
        results.ENCHANT({{"Result", 0}, {"ItemId", 1003}, {"ElixirId", 5001}, {"effValue", 0}}, record);
    EXPECT_TRUE(shows(*success, ": Lv.1 ("));
    success->removeSelf();
    auto failure = results.ENCHANT({{"Result", 1}, {"ItemId", 1003}, {"ElixirId", 5001}}, record);
    EXPECT_TRUE(shows(*failure, ": Lv.0"));
}

// Adds to the panel tests a player with two heroes, and records what the panel tells the screen
// behind it.
struct RebirthTest : ResultListTest {
    std::vector<std::size_t> selected;
    int redraws = 0;

    // DefHeroId makes hero 7 the defence hero, which the panel has to mention. Hero 7 is stored
    // second, at index 1, so a later change of order can be seen in the selected index.
    void SetUp() override {
        t.client().masterData.update({{"Lv", 10}, {"DefHeroId", 7}, {"Coin", 500}});
        t.client().masterData.updateHeroes(json::parse(R"([{"Id":3,"Lv":9},{"Id":7,"Lv":1}])"));
    }
    // The outer statBonus holds the bonuses before the rebirth, 10 and 5; StatBonus inside
    // heroData holds those after it. The panel's gain is the difference of the two sums.
    json rebirth(int attackAfter, int defenceAfter) const {
        return {{"statBonus", {10, 5}},
                {"maxStat", 40},
                {"heroData",
                 {{"Id", 7},
                  {"Name", "Arthur"},
                  {"ClassId", 11},
                  {"FaceId", 1},
                  {"Lv", 1},
                  {"Exp", 0},
                  {"ExpMax", 100},
                  {"LeadershipMax", 120},
                  {"Stat", {30, 20}},
                  {"StatBonus", {attackAfter, defenceAfter}}}}};
    }
    ui::control::RebirthScreen screen() {
        return {7, [this] { ++redraws; }, [this](std::size_t index) { selected.push_back(index); }};
    }
    // REBIRTH's own result is not used: the panel is found on the stage, searching from the top,
    // so the newest comes first. Gives null when there is none.
    std::shared_ptr<ui::control::ResultPanel> open(int attackAfter, int defenceAfter) {
        results.REBIRTH(rebirth(attackAfter, defenceAfter), screen());
        auto& kids = t.loop().stage().root().children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (auto panel = std::dynamic_pointer_cast<ui::control::ResultPanel>(*it)) return panel;
        return nullptr;
    }
    // Finds the button by its caption, or gives null; the callers use the result unchecked, so the
    // panel has to have one.
    ui::control::MyButton* revertButton(ui::control::ResultPanel& panel) {
        for (const auto& child : panel.children())
            if (auto* button = dynamic_cast<ui::control::MyButton*>(child.get());
                button && button->getLabel() == "Revert")
                return button;
        return nullptr;
    }
};

TEST_F(RebirthTest, AGainOfTwentyOrMoreRunsTheBannerAfterThirteenHundredMilliseconds) {
    struct Case {
        int attack, defence;
        const char* bonus;
        std::size_t banners;
    };
    // 22 + 14 - (10 + 5) = 21 reaches the limit of twenty, and 20 + 14 - 15 = 19 stays just under
    // it.
    for (const Case& c : {Case{22, 14, "+21", 1}, Case{20, 14, "+19", 0}}) {
        banners.clear();
        auto panel = open(c.attack, c.defence);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(shows(*panel, c.bonus));
        EXPECT_TRUE(shows(*panel, "(Defence hero)"));
        EXPECT_FALSE(panel->frame().closeButton()->isVisible());
        // 1299 ms and then one more pin the start of the banner to exactly 1300 ms. The 1300
        // checked below is a separate number, the duration handed to the banner.
        h.loop().advance(1299);
        EXPECT_TRUE(banners.empty());
        h.loop().advance(1);
        ASSERT_EQ(banners.size(), c.banners);
        if (c.banners) {
            EXPECT_EQ(banners[0].second, 1300);
        }
        panel->removeSelf();
    }
}

TEST_F(RebirthTest, ThePaidRevertSendsTheHeroIdAndARefusalLeavesThePanelWithTheButtonDisabled) {
    auto panel = open(22, 14);
    h.loop().advance(200);
    h.tapCentre(*revertButton(*panel));
    ASSERT_NE(h.top(), nullptr);
    EXPECT_TRUE(shows(*h.top(), "50 magic gems"));
    // Disabled as soon as the price is asked, so the question cannot be opened a second time while
    // it stands.
    EXPECT_TRUE(revertButton(*panel)->getDisabled());

    h.press(2);  // cancel gives the button back
    EXPECT_FALSE(revertButton(*panel)->getDisabled());
    h.loop().advance(200);

    h.tapCentre(*revertButton(*panel));
    h.loop().advance(200);
    h.press(1);
    auto& posts = t.posts().posts;
    // One post in all: the cancelled question sent nothing. The body carries the price, 50, and
    // then the hero's id.
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].body, "c=CoinActionPrm,50,7");
    t.posts().answer(0, R"({"ECode":-1})");
    // A refusal differs from a cancel: the button is not given back, and neither callback runs.
    EXPECT_TRUE(revertButton(*panel)->getDisabled());
    EXPECT_FALSE(panel->isRemoved());
    EXPECT_TRUE(redraws == 0 && selected.empty());
}

TEST_F(RebirthTest, AnAcceptedRevertStoresHeroesAndRecordSelectsTheHeroAndCloses) {
    auto panel = open(22, 14);
    h.loop().advance(200);
    h.tapCentre(*revertButton(*panel));
    h.loop().advance(200);
    h.press(1);
    // The reply holds the player's coins after paying, 500 - 50 = 450, and the whole hero list,
    // which is stored sorted and not in the order sent.
    t.posts().answer(0, R"({"ECode":0,"User":{"Lv":10,"Coin":450},
        "Heroes":[{"Id":3,"ClassId":1,"Lv":9},{"Id":7,"ClassId":2,"Lv":30}]})");
    EXPECT_EQ(t.client().masterData.User["Coin"], 450);
    EXPECT_EQ(t.client().masterData.Heroes[0]["Id"], 7);  // sorted: class 2 first
    // The callback gets the hero's place in the sorted list, not its id: hero 7 has moved from
    // index 1 to 0.
    EXPECT_EQ(selected, std::vector<std::size_t>{0});
    EXPECT_EQ(redraws, 1);
    // Hero 7 goes from level 1 to 30 in this reply, a rise that would normally queue a notice.
    EXPECT_EQ(h.alert.queued(), 0u);  // no hero level-up notice for the reverted hero
    h.loop().advance(200);
    EXPECT_TRUE(panel->isRemoved());
}

}  // namespace
