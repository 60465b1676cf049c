/*
 * Opens tooltips from item rows built as JSON and checks the texts, colours, buttons and commands
 * that come out. A test calls item or itemInfo on the tooltip, puts the returned group on the
 * stage with show, then searches the display tree or posts touches at coordinates. Labels and
 * effect descriptions come from a small SQLite database that the fixture writes before the tooltip
 * is built. The lookups handed to the tooltip read the fixture's items and hero when they are
 * called, so a test sets those members before it opens a tooltip.
 */
#include "ui/control/Tooltip.hpp"

#include <gtest/gtest.h>

#include <map>

#include "libs/model/StaticDatabase.hpp"
#include "libs/utils/MyText.hpp"
#include "platform/audio/RecordingAudioDevice.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/display/Text.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/ImageLibrary.hpp"
#include "support/SqliteFixture.hpp"
#include "support/TempDir.hpp"
#include "ui/control/MyEffect.hpp"
#include "ui/control/TooltipStats.hpp"
#include "ui/dialogs/Shoot.hpp"

namespace {

using nlohmann::json;
using ui::control::TooltipChange;

// The tooltip over texts of its own: effect descriptions that read as stat and number.
struct TooltipTest : ::testing::Test {
    // Declaration order matters: the loop takes the clock, the image library takes paths inside
    // dir, and images, labels and effects take members declared above them. Destruction runs in
    // reverse, so the tooltip goes before the controls it refers to, and the directory goes last.
    testsupport::TempDir dir;
    platform::ManualClock clock;
    platform::EventLoop loop{clock, 960, 640};
    platform::FontLibrary fonts;
    platform::ImageLibrary imageLibrary{{dir.path() / "res", dir.path() / "docs", dir.path() / "tmp"}};
    cls::utils::ImageEx images{imageLibrary};
    cls::utils::MyLabel labels{fonts, 960};
    // Held by pointer, like text, controls and tooltip below, because none of them can be built
    // until the constructor body has written the database file.
    std::unique_ptr<libs::model::StaticDatabase> db;
    std::unique_ptr<libs::utils::MyText> text;
    platform::RecordingAudioDevice audio{loop};
    ui::control::MyEffect effects{audio};
    std::unique_ptr<ui::control::ControlContext> controls;
    std::unique_ptr<ui::control::Tooltip> tooltip;
    // Rows that itemRow finds by id. A worn item is passed to the tooltip as an id alone, so its
    // name and effects have to be found here.
    std::map<int, json> items;
    // Left empty, it makes shownHero return null, which is the case of no hero on show.
    std::optional<json> hero;

    TooltipTest() {
        // The EFFECT rows carry their description in desc1 and leave name NULL, while the labels
        // and the slot name use the name column. The file must be complete before StaticDatabase
        // is built on the directory below.
        testsupport::writeDatabase(dir.path() / "static.db", R"sql(
            CREATE TABLE t_SDText (type TEXT, id TEXT, name TEXT, desc1 TEXT, desc2 TEXT);
            INSERT INTO t_SDText VALUES ('UI', 'TEXT_SLAT', 'Slot', NULL, NULL),
                ('UI', 'TEXT_WEAR_LEVER', 'Wear level', NULL, NULL), ('UI', 'TEXT_EFFECT', 'Effect', NULL, NULL),
                ('UI', 'TEXT_ELIXIR', 'Elixir', NULL, NULL), ('UI', 'TEXT_SALE_PRICE', 'Sale price', NULL, NULL),
                ('UI', 'TEXT_SALE_NUMBER', 'Amount', NULL, NULL), ('UI', 'TEXT_GET_NUMBER', 'Got', NULL, NULL),
                ('UI', 'BUTTON_WEARING', 'Wear', NULL, NULL), ('UI', 'TEXT_SELL', 'Sell', NULL, NULL),
                ('UI', 'TEXT_USE', 'Use', NULL, NULL), ('UI', 'BUTTON_CONFIRM', 'OK', NULL, NULL),
                ('UI', 'BUTTON_RELEASE', 'Take off', NULL, NULL), ('HEROSLOT', '2', 'Main hand', NULL, NULL),
                ('EFFECT', '1', NULL, 'Attack+12', NULL), ('EFFECT', '2', NULL, 'Defence+3', NULL),
                ('EFFECT', '3', NULL, 'Attack+15', NULL), ('EFFECT', '4', NULL, 'Luck+much', NULL);
        )sql");
        db = std::make_unique<libs::model::StaticDatabase>(dir.path());
        text = std::make_unique<libs::utils::MyText>(libs::model::TextModel(*db, "static"));
        controls = std::make_unique<ui::control::ControlContext>(ui::control::ControlContext{
            .loop = loop, .images = images, .labels = labels, .text = *text, .effects = effects});
        // The lambdas capture the fixture and not copies of its members, so a row or hero set
        // after construction is still seen. elixirRow finds nothing whatever the id.
        tooltip = std::make_unique<ui::control::Tooltip>(ui::control::TooltipContext{
            .controls = *controls,
            .itemRow = [this](int id) -> std::optional<platform::Row> {
                const auto it = items.find(id);
                return it == items.end() ? std::nullopt : std::optional<platform::Row>(it->second);
            },
            .elixirRow = [](int) { return std::optional<platform::Row>(); },
            .shownHero = [this]() -> const json* { return hero ? &*hero : nullptr; }});
        // The worn sword of the comparison tests. Effect 3 reads Attack+15, so another sword's
        // attack is measured against 15.
        items[900] = sword(900, 3);
    }

    // The id is repeated in the name, so a text search can tell two swords apart. Slot 4 is the
    // value the sell test expects back in the change event.
    static json sword(int id, int effect1, std::optional<int> effect2 = std::nullopt, int lv = 10) {
        json row = {{"id", id},
                    {"type", 2},
                    {"grade", 2},
                    {"lv", lv},
                    {"sellprice", 40},
                    {"effect1", effect1},
                    {"name", "Sword " + std::to_string(id)},
                    {"Slot", 4}};
        // Without a second effect the key is absent from the row, not null.
        if (effect2) row["effect2"] = *effect2;
        return row;
    }
    // Returns the pointer it was given, so it can be wrapped round a call to the tooltip while the
    // test keeps a share in the group.
    std::shared_ptr<ui::control::TooltipGroup> show(std::shared_ptr<ui::control::TooltipGroup> group) {
        loop.stage().root().insert(group);
        return group;
    }
    // Walks the tree depth first in child order and returns the first text that equals the wanted
    // string as a whole, or null. The pointer is borrowed from the tree, so it is good only while
    // the tree keeps that object.
    const platform::Text* findText(const platform::DisplayObject& object, const std::string& wanted) {
        if (const auto* t = dynamic_cast<const platform::Text*>(&object); t && t->text() == wanted) return t;
        if (const auto* g = dynamic_cast<const platform::Group*>(&object))
            for (const auto& child : g->children())
                if (const auto* found = findText(*child, wanted)) return found;
        return nullptr;
    }
    // The same walk as findText, but a part of the text is enough. It suits checks where the rest
    // of the line does not matter.
    bool containsText(const platform::DisplayObject& object, const std::string& part) {
        if (const auto* t = dynamic_cast<const platform::Text*>(&object);
            t && t->text().find(part) != std::string::npos)
            return true;
        if (const auto* g = dynamic_cast<const platform::Group*>(&object))
            for (const auto& child : g->children())
                if (containsText(*child, part)) return true;
        return false;
    }
    // Both phases carry touch id 1, so they form one tap. Posting only queues them; advance(0)
    // lets the loop handle them without moving the time on.
    void tap(double x, double y) {
        loop.postTouch(platform::TouchPhase::Began, 1, x, y);
        loop.postTouch(platform::TouchPhase::Ended, 1, x, y);
        loop.advance(0);
    }
    void tapCentre(const platform::DisplayObject& object) {
        // The bounds are in the same coordinates the touch is posted in: an object at x 100 with
        // width 40 is tapped at 120.
        const platform::Rect r = object.contentBounds();
        tap(r.x + r.width / 2, r.y + r.height / 2);
    }
};

TEST_F(TooltipTest, TheComparisonLineShowsEachStatDifferenceInItsColour) {
    const json worn = {{"id", 900}};
    // Sword 901 has Attack+12 and Defence+3 against the worn Attack+15. Attack gives 12 - 15 = -3,
    // and defence, which the worn sword lacks, gives 3 - 0 = +3.
    auto group = show(tooltip->item(sword(901, 1, 2), false, std::nullopt, &worn));
    ASSERT_NE(group->sub(), nullptr);
    // With a worn item to compare, the group stands 200 units to the left and has a side panel,
    // which sub returns.
    EXPECT_EQ(group->x(), -200);
    const platform::Text* loss = findText(*group, "Attack-3");
    // The separator is a text object of its own, which lets it stay white between a red loss and a
    // green gain.
    const platform::Text* comma = findText(*group, ", ");
    const platform::Text* gain = findText(*group, "Defence+3");
    ASSERT_TRUE(loss && comma && gain);
    EXPECT_EQ(loss->color(), platform::Color::rgb255(255, 0, 0));
    EXPECT_EQ(comma->color(), platform::Color::rgb255(255, 255, 255));
    EXPECT_EQ(gain->color(), platform::Color::rgb255(0, 255, 0));
    // The differences run from left to right in the order of the new item's effects.
    EXPECT_LT(loss->contentBounds().x, gain->contentBounds().x);
    EXPECT_TRUE(containsText(*group->sub(), "Sword 900"));

    // Sword 902 has the same effect as the worn one, so 15 - 15 = 0 and no attack difference is
    // shown. Its own description, Attack+15, contains neither of the strings searched for.
    auto same = show(tooltip->item(sword(902, 3), false, std::nullopt, &worn));
    EXPECT_FALSE(containsText(*same, "Attack-") || containsText(*same, "Attack+3"));
}

TEST_F(TooltipTest, StatDifferencesSkipEffectsWithoutANumberAndKeepFirstOccurrenceOrder) {
    // The first list is the new item and the second the worn one. Numbers of one stat are added up
    // before subtracting: attack is 12 + 1 - 15 = -2, and speed, found only on the worn item, is 0
    // - 2 = -2. Luck+much has no number and drops out, which leaves three entries.
    const auto d = ui::control::statDifferences({"Attack+12", "Luck+much", "Defence+3", "Attack+1"},
                                                {"Speed+2", "Attack+15"});
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].stat, "Attack");
    EXPECT_EQ(d[0].difference, -2);
    EXPECT_EQ(d[1].stat, "Defence");
    // Stats of the first list come before those found only in the second.
    EXPECT_EQ(d[2].stat, "Speed");
    EXPECT_EQ(d[2].difference, -2);
}

TEST_F(TooltipTest, OpeningASecondTooltipRemovesTheFirstWithItsSidePanel) {
    const json worn = {{"id", 900}};
    auto first = show(tooltip->item(sword(901, 1), false, std::nullopt, &worn));
    // Taken before the second tooltip opens. The local pointer first keeps the removed group
    // alive, so it can still be asked whether it was removed.
    platform::Group* side = first->sub();
    auto second = show(tooltip->itemInfo(sword(903, 1)));
    EXPECT_TRUE(first->isRemoved());
    EXPECT_TRUE(side->isRemoved());
    EXPECT_EQ(tooltip->live(), second.get());
}

TEST_F(TooltipTest, TooHighAWearLevelForTheShownHeroDisablesWearUnlessTheCallerSaysItFits) {
    hero = json{{"Lv", 25}};
    // The third argument is left out here, so the tooltip judges by the shown hero: level 25 is
    // below the 30 the sword asks for.
    auto group = show(tooltip->item(sword(901, 1, std::nullopt, 30)));
    EXPECT_TRUE(group->btnPutOn()->getDisabled());
    const platform::Text* level = findText(*group, "Wear level : 30");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->color(), platform::Color::rgb255(255, 55, 55));
    std::vector<std::string> commands;
    group->addChangeListener([&](const TooltipChange& e) { commands.push_back(e.command); });
    // The tap lands on the disabled button, and the empty list shows that no command reached the
    // listener.
    tapCentre(*group->btnPutOn());
    EXPECT_TRUE(commands.empty());

    // The hero is still at level 25, but true as the third argument overrides that check and
    // leaves the button enabled.
    auto fits = show(tooltip->item(sword(901, 1, std::nullopt, 30), false, true));
    EXPECT_FALSE(fits->btnPutOn()->getDisabled());
    fits->addChangeListener([&](const TooltipChange& e) {
        commands.push_back(e.command);
        EXPECT_EQ(e.slot, 4);
    });
    // Selling reports one command and also closes the tooltip, so live is null afterwards.
    tapCentre(*fits->btnSell());
    EXPECT_EQ(commands, std::vector<std::string>{"sell"});
    EXPECT_EQ(tooltip->live(), nullptr);
}

TEST_F(TooltipTest, AnObtainedItemIgnoresTapsBesideItAndGetClosesIt) {
    // usingItem marks the row as a thing just obtained: the tooltip then shows the amount under
    // Got and offers a Get button.
    json potion = {{"id", 2001},  {"type", 10},      {"name", "Potion"}, {"desc1", "Heals."},
                   {"amount", 3}, {"sellprice", 10}, {"usingItem", true}};
    auto group = show(tooltip->item(potion));
    EXPECT_TRUE(containsText(*group, "Got : 3"));
    // The point lies outside the tooltip. For an obtained item the tap must leave it open, so that
    // it closes through Get.
    tap(50, 50);
    EXPECT_EQ(tooltip->live(), group.get());
    std::vector<std::string> commands;
    group->addChangeListener([&](const TooltipChange& e) { commands.push_back(e.command); });
    ASSERT_NE(group->btnGet(), nullptr);
    tapCentre(*group->btnGet());
    EXPECT_EQ(commands, std::vector<std::string>{"get"});
    EXPECT_EQ(tooltip->live(), nullptr);

    // The same row opened through itemInfo does close on a tap at the same point.
    auto info = show(tooltip->itemInfo(potion));
    tap(50, 50);
    EXPECT_TRUE(info->isRemoved());
}

TEST_F(TooltipTest, TheStackPriceIsTheAmountTimesThePrice) {
    // Without usingItem the potion gets Use and Sell buttons. The price shown is for the whole
    // stack: 5 times 20 is 100, both in item and in itemInfo.
    json potion = {{"id", 2001},        {"type", 10},  {"name", "Potion"},
                   {"desc1", "Heals."}, {"amount", 5}, {"sellprice", 20}};
    auto group = show(tooltip->item(potion));
    EXPECT_TRUE(containsText(*group, "Sale price : 100"));
    EXPECT_NE(group->btnUsing(), nullptr);
    EXPECT_NE(group->btnSell(), nullptr);
    auto info = show(tooltip->itemInfo(potion));
    EXPECT_TRUE(containsText(*info, "Sale price : 100"));
}

TEST_F(TooltipTest, PictureOfAComparisonOverAScreen) {
    // Inserted before the tooltip, so it lies beneath it in the picture.
    auto ground = platform::Shape::rect(0, 0, 960, 640);
    ground->setFillColor(platform::Color::rgb255(70, 110, 60));
    loop.stage().root().insert(ground);
    const json worn = {{"id", 900}};
    show(tooltip->item(sword(901, 1, 2), false, std::nullopt, &worn));
    // The expected texts come from both panels: the worn sword's name from the side panel, the
    // rest from the tooltip itself.
    dialogtest::expectShows(dialogtest::shoot(fonts, loop.stage().root(), "tooltip.png"),
                            {"Sword 900", "Sword 901", "Attack-3", "Defence+3", "Wear", "Sell"});
}

}  // namespace
