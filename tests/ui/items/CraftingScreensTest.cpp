// The Blacksmith's and the Distillery's crafting screens: composition, decomposition, elixir making and
// alchemy.
#include <gtest/gtest.h>

#include "libs/enum/MyColorCode.hpp"
#include "ui/TutorialSteps.hpp"
#include "ui/items/ItemsFixture.hpp"
#include "ui/popup/Alchemize.hpp"
#include "ui/popup/Composition.hpp"
#include "ui/popup/Decomposition.hpp"
#include "ui/popup/ElixirMake.hpp"

namespace {

using itemstest::ItemsFixture;
using nlohmann::json;
using ui::popup::Composition;

constexpr int kBlacksmith = 15;

// Tests drive the screens by hand: store() sets the player's record, open() brings up a screen,
// and answer() supplies the server's reply to a request. A screen that loads several pages needs
// its answers in the order in which it asks.
struct CraftingScreensTest : ItemsFixture {
    // A user with a Blacksmith of that level on site 5 (none for 0).
    void store(int blacksmith, json res = json::object()) {
        // The map goes from site to a pair of building type and level. With level 0 it is empty,
        // so the player has no Blacksmith at all.
        json u = user(10, blacksmith > 0 ? std::map<int, std::pair<int, int>>{{5, {kBlacksmith, blacksmith}}}
                                         : std::map<int, std::pair<int, int>>{});
        // Without an argument the resources of the fixture's user stay as they are; otherwise the
        // whole block is replaced, so a test has to list each resource it relies on.
        if (!res.empty()) u["Res"] = res;
        client.masterData.update(u);
    }
};

// Runs without the fixture, since getCanMake works only from its arguments: the recipe, the
// inventory by item id and a function giving an elixir's level.
TEST(CompositionCheck, SlotsAreTheLastPlainStackElseTheLowestElixir) {
    const json recipe = {{"itemid", 1005}, {"stuff1", 3001}, {"stuff1cnt", 3}, {"stuff2", 1003},
                         {"stuff2cnt", 1}, {"stuff3", 3003}, {"stuff3cnt", 2}};
    Composition::InventoryIndex index;
    index[3001] = {ItemsFixture::entry(1, 3001, 2), ItemsFixture::entry(2, 3001, 2)};
    // The last argument is the elixir on the item. With the level function below, slots 7, 8 and 9
    // have levels 3, 1 and 1, so slot 8 wins as the first of the lowest.
    index[1003] = {ItemsFixture::entry(7, 1003, 1, 8103), ItemsFixture::entry(8, 1003, 1, 8101),
                   ItemsFixture::entry(9, 1003, 1, 8301)};
    const auto level = [](int elixirId) { return elixirId % 100; };
    const auto check = Composition::getCanMake(recipe, index, level);
    // For 3001 the later of two equal stacks is taken, slot 2. Material 3003 is not held and
    // contributes no slot, so the slot list can be shorter than the materials list.
    EXPECT_EQ(check.slot, (std::vector<int>{2, 8}))
        << "one slot per material held; 8101 and 8301 tie, the first";
    ASSERT_EQ(check.materials.size(), 3u);
    // The amount held is the sum over the stacks, 2 + 2, although only one slot is named.
    EXPECT_EQ(check.materials[0].held, 4);
    EXPECT_EQ(check.materials[2].held, 0);
    EXPECT_FALSE(check.canMake) << "no crystal";
    // Two crystals held against two needed: an exact amount is enough.
    index[3003] = {ItemsFixture::entry(3, 3003, 2)};
    EXPECT_TRUE(Composition::getCanMake(recipe, index, level).canMake);
}

TEST_F(CraftingScreensTest, CompositionOffersTheBlacksmithsLevelsAndSendsTheChosenSlots) {
    store(3);
    auto* screen = open<Composition>(&libs::utils::MyLink::goComposition);
    ASSERT_NE(screen, nullptr);
    // A Blacksmith of level 3 offers the levels 1 to 3, and the box opens on the highest.
    ASSERT_EQ(screen->levelBox()->getSize(), 3u);
    EXPECT_EQ(screen->levelBox()->faceCaption().text(), "3" + client.text.getName("UI", "TEXT_LEVER"));
    // The materials are loaded in two pages, and the second request goes out only after the first
    // is answered. Both answers are needed before the list is built.
    EXPECT_EQ(lastOf("GetInventoryPage"), "c=GetInventoryPage,2,0");
    answer("GetInventoryPage", page({entry(1, 3001, 2), entry(2, 3001, 2), entry(3, 3003, 1)}));
    EXPECT_EQ(lastOf("GetInventoryPage"), "c=GetInventoryPage,0,0");
    answer("GetInventoryPage", page({}));
    EXPECT_TRUE(screen->entries().empty()) << "no recipe of level 3";

    // Leaves the screen and lets the fade finish, so that the next open builds it anew with the
    // lower Blacksmith.
    client.myLink.goTownFade();
    loop.advance(300);
    store(2);
    screen = open<Composition>(&libs::utils::MyLink::goComposition);
    // The level of the earlier visit is listed again, though the box no longer offers it.
    EXPECT_EQ(screen->levelBox()->faceCaption().text(), "2" + client.text.getName("UI", "TEXT_LEVER"));
    answer("GetInventoryPage", page({}));
    answer("GetInventoryPage", page({}));
    EXPECT_TRUE(screen->entries().empty()) << "level 3 again, not the level-2 recipes";
}

TEST_F(CraftingScreensTest, CompositionComposesAndReloadsWithNothingSelected) {
    store(2);
    auto* screen = open<Composition>(&libs::utils::MyLink::goComposition);
    answer("GetInventoryPage", page({entry(1, 3001, 2), entry(2, 3001, 2), entry(3, 3003, 1)}));
    answer("GetInventoryPage", page({}));
    ASSERT_FALSE(screen->entries().empty());
    // Starts at the size as a mark for "not found", so the assertion after the loop stops the test
    // before an index out of range is used.
    std::size_t ring = screen->entries().size();
    for (std::size_t i = 0; i < screen->entries().size(); ++i)
        if (screen->entries()[i].itemId == 1005) ring = i;
    ASSERT_LT(ring, screen->entries().size());
    screen->select(ring);
    EXPECT_FALSE(screen->executeButton()->getDisabled());
    // Held against needed: the two stacks of 2 make 4, and the recipe wants 3.
    EXPECT_EQ(screen->materialAmounts()[0]->text(), "4/3");
    tap(centreOf(*screen->executeButton()));
    // The slots are joined by an encoded "|". Slot 2 is the last stack of 3001 and slot 3 the only
    // one of 3003, in the order of the recipe's materials.
    EXPECT_EQ(lastOf("Composition"), "c=Composition,1005,2%7c3");
    answer("Composition", {{"ECode", 0}, {"Result", 1}, {"ItemId", 1005}, {"User", user(10, {})}});
    // The materials may be used up, so the selection is dropped and the button locked until an
    // entry is chosen again.
    EXPECT_FALSE(screen->selected());
    EXPECT_TRUE(screen->executeButton()->getDisabled());
}

TEST_F(CraftingScreensTest, TheCompositionTutorialSelectsTheFirstEntryOnceLoadedAtLevelOne) {
    store(2);
    ui::runTutorialAction(client, 540);
    loop.advance(300);
    // The tutorial opens the scene itself, so the screen is fetched by name here instead of
    // through open().
    auto* screen = dynamic_cast<Composition*>(loop.scenes().scene(Composition::kSceneName));
    ASSERT_NE(screen, nullptr);
    answer("GetInventoryPage", page({}));
    answer("GetInventoryPage", page({}));
    // Recipes are listed even with an empty inventory; the materials only decide whether one can
    // be made.
    ASSERT_FALSE(screen->entries().empty());
    EXPECT_EQ(screen->selected(), 0u);
}

TEST_F(CraftingScreensTest, DecompositionRefusesAnElixirAboveTheBlacksmithAndShowsTheResultByKind) {
    store(2);
    auto* screen = open<ui::popup::Decomposition>(&libs::utils::MyLink::goDecomposition);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(lastOf("GetInventoryPage"), "c=GetInventoryPage,0,0");
    // One item for each case: an elixir of level 2, equal to the Blacksmith's; one of level 3,
    // which is above it; and an item without an elixir, which has no level to compare.
    answer("GetInventoryPage", page({entry(1, 1001, 1, 8102), entry(2, 1002, 1, 8103), entry(3, 1003)}));
    EXPECT_TRUE(screen->executeButton()->getDisabled());
    screen->select(0);
    EXPECT_FALSE(screen->executeButton()->getDisabled()) << "level 2 at a level-2 Blacksmith";
    screen->select(1);
    EXPECT_TRUE(screen->executeButton()->getDisabled());
    EXPECT_TRUE(screen->lowLevelShown());
    screen->select(2);
    EXPECT_FALSE(screen->executeButton()->getDisabled());
    tap(centreOf(*screen->executeButton()));
    EXPECT_EQ(lastOf("Decomposition"), "c=Decomposition,3");
    // On an error the selection stays but the button is locked. As choosing the same entry again
    // is ignored, the player has to pick another one first, which the next steps go through.
    answer("Decomposition", {{"ECode", 4}});
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(screen->executeButton()->getDisabled());
    screen->select(2);
    EXPECT_TRUE(screen->executeButton()->getDisabled()) << "the same entry again does nothing";
    screen->select(0);
    EXPECT_FALSE(screen->executeButton()->getDisabled());
    tap(centreOf(*screen->executeButton()));
    // Counted before the answer, so that exactly one new page request can be put down to it.
    const std::size_t pages = postsOf("GetInventoryPage").size();
    answer("Decomposition",
           {{"ECode", 0}, {"Result", 3}, {"ItemId", 0}, {"Amount", 0}, {"User", user(10, {})}});
    EXPECT_EQ(postsOf("GetInventoryPage").size(), pages + 1);
    EXPECT_FALSE(screen->selected());
}

TEST_F(CraftingScreensTest, TheDecompositionTutorialSelectsTheFirstItemOnceTheStripIsBuilt) {
    store(2);
    ui::runTutorialAction(client, 541);
    loop.advance(300);
    auto* screen =
        dynamic_cast<ui::popup::Decomposition*>(loop.scenes().scene(ui::popup::Decomposition::kSceneName));
    ASSERT_NE(screen, nullptr);
    // The selection is a position in the strip, not an inventory slot, so 0 means the first item
    // shown.
    answer("GetInventoryPage", page({entry(3, 1003), entry(1, 1001)}));
    EXPECT_EQ(screen->selected(), 0u);
    EXPECT_FALSE(screen->executeButton()->getDisabled());
}

TEST_F(CraftingScreensTest, ElixirMakingListsOnlyTheScrollsInsideTheBounds) {
    store(2);
    auto* screen = open<ui::popup::ElixirMake>(&libs::utils::MyLink::goElixirMake);
    ASSERT_NE(screen, nullptr);
    // The bounds are inclusive: 8001 and 8047 are listed, while 8000 and 8048 just miss. The two
    // outsiders surround the valid ones so that filtering and order are both seen.
    answer("GetInventoryPage", page({entry(1, 8048), entry(2, 8001, 2), entry(3, 8000), entry(4, 8047)}));
    ASSERT_EQ(screen->entries().size(), 2u);
    EXPECT_EQ(screen->entries()[0].itemId, 8001);
    EXPECT_EQ(screen->entries()[1].itemId, 8047);
    // Choosing a scroll sends a further page request, for the materials, and the button cannot be
    // judged until it is answered.
    screen->select(0);
    answer("GetInventoryPage",
           page({entry(10, 100, 3), entry(11, 100, 2), entry(12, 101, 1), entry(2, 8001, 2)}));
    ASSERT_EQ(screen->materials().size(), 2u);
    // Unlike composition, which adds up the stacks, this screen lets a later entry overwrite an
    // earlier one: stacks of 3 and 2 count as 2, not 5.
    EXPECT_EQ(screen->materials()[0].held, 2) << "the last entry of a material counts";
    EXPECT_FALSE(screen->executeButton()->getDisabled());
    tap(centreOf(*screen->executeButton()));
    // The request names the scroll's inventory slot, 2, and not its item id.
    EXPECT_EQ(lastOf("CreateElixir"), "c=CreateElixir,2");
    answer("CreateElixir", {{"ECode", 0}, {"ItemId", 8101}, {"Amount", 1}, {"User", user(10, {})}});
    // After a success the materials are read again and then the scroll's own amount is asked for.
    // That amount decides what follows: 0 sends the screen back to loading its scrolls, even
    // though this page still lists one.
    answer("GetInventoryPage", page({entry(10, 100, 0), entry(2, 8001, 1)}));
    EXPECT_EQ(lastOf("GetItemAmount"), "c=GetItemAmount,8001");
    answer("GetItemAmount", json(0));
    EXPECT_EQ(lastOf("GetInventoryPage"), "c=GetInventoryPage,2,0")
        << "the last scroll used: the screen loads again";
    answer("GetInventoryPage", page({}));
    EXPECT_TRUE(screen->noScrollShown());
}

// The alchemy panel's texts and buttons (its close button aside, which sits on the corner) lie on the panel,
// and the lower box starts below the last cost row.
TEST_F(CraftingScreensTest, AlchemyKeepsItsPartsOnThePanelAndApart) {
    auto* screen = open<ui::popup::Alchemize>(&libs::utils::MyLink::goAlchemize);
    ASSERT_NE(screen, nullptr);
    const ui::control::BasePopup& frame = *screen->content();
    const auto& p = frame.getPos();
    const cls::utils::Label* lower = nullptr;
    int buttons = 0;
    for (const auto& child : frame.children()) {
        const auto* label = dynamic_cast<const cls::utils::Label*>(child.get());
        const auto* button = dynamic_cast<const ui::control::MyButton*>(child.get());
        // Backgrounds and other decoration are passed over, so only labels and buttons are held to
        // the panel's edges.
        if (!label && (!button || button == frame.closeButton())) continue;
        buttons += button ? 1 : 0;
        const platform::Rect r = child->contentBounds();
        EXPECT_GE(r.x, p.x);
        EXPECT_LE(r.right(), p.x + p.w);
        EXPECT_LE(r.bottom(), p.y + p.h);
        if (label && label->text() == client.text.getName("UI", "ALCHEMIZE_DESC")) lower = label;
    }
    // Also guards the loop: had the casts matched nothing, its checks would have passed without
    // looking at a button.
    EXPECT_EQ(buttons, 2) << "the stamina plus and the execution button";
    ASSERT_NE(lower, nullptr);
    // The last cost row, then the lower box, then the button, each starting no higher than the end
    // of the one before.
    EXPECT_GE(lower->contentBounds().y,
              screen->amount(ui::popup::Alchemize::kCosts - 1)->contentBounds().bottom());
    EXPECT_LE(lower->contentBounds().bottom(), screen->executeButton()->contentBounds().y);
}

TEST_F(CraftingScreensTest, AlchemyColoursAShortageAndEnablesTheButtonAfterThePanel) {
    // Stamina is one short of the cost of 10 quoted below, which is enough to lock the button even
    // though the other resources suffice.
    store(2, {{"Stamina", 9}, {"Lumber", 500}, {"Iron", 500}, {"Stone", 500}, {"Gold", 1000}});
    auto* screen = open<ui::popup::Alchemize>(&libs::utils::MyLink::goAlchemize);
    ASSERT_NE(screen, nullptr);
    // Costs arrive as negative changes to the stock and are shown without the sign, so -10 reads
    // "10".
    const json quote = {
        {"ECode", 0},
        {"Res", {{"Stamina", -10}, {"Lumber", -100}, {"Iron", 0}, {"Stone", 0}, {"Gold", -200}}}};
    answer("GetResourceAlchemy", quote);
    EXPECT_EQ(screen->amount(0)->text(), "10");
    EXPECT_EQ(screen->amount(0)->textObject().color(),
              cls::utils::colorOf(libs::enum_::MyColorCode::get("error")));
    EXPECT_EQ(screen->amount(2)->text(), "0");
    EXPECT_TRUE(screen->executeButton()->getDisabled());

    store(2, {{"Stamina", 10}, {"Lumber", 500}, {"Iron", 500}, {"Stone", 500}, {"Gold", 1000}});
    // Asks for the price again, since the shortage is worked out when a quote is answered.
    screen->quote();
    answer("GetResourceAlchemy", quote);
    EXPECT_FALSE(screen->executeButton()->getDisabled()) << "a cost equal to the stock is no shortage";
    tap(centreOf(*screen->executeButton()));
    EXPECT_EQ(postsOf("Alchemize").size(), 1u);
    json after = user(10, {});
    after["Res"] = {{"Stamina", 20}, {"Lumber", 500}, {"Iron", 500}, {"Stone", 500}, {"Gold", 1000}};
    answer("Alchemize", {{"ECode", 0}, {"ItemId", 0}, {"Amount", 0}, {"User", after}});
    // The new quote arrives while the success panel is still running. The stock would allow
    // another round, but the button must wait for the panel's end as well.
    answer("GetResourceAlchemy", quote);
    EXPECT_TRUE(screen->executeButton()->getDisabled()) << "running until the panel's function";
    loop.advance(200);
    EXPECT_FALSE(screen->executeButton()->getDisabled());
}

}  // namespace

namespace {

// A refused inventory page shows its error on every crafting screen, the first page or the second one.
TEST_F(CraftingScreensTest, ARefusedInventoryPageShowsItsErrorOnEveryCraftingScreen) {
    using Go = void (libs::utils::MyLink::*)();
    // The name serves only the trace; the member pointer does the opening, so one loop can drive
    // screens of different types.
    struct Case {
        const char* screen;
        Go go;
        int pagesBefore;  // pages answered well before the refused one
    };
    // The screens that load two pages appear twice, refused at the first page and at the second,
    // because each answer has its own chance to lose the error.
    const Case cases[] = {
        {"Composition", &libs::utils::MyLink::goComposition, 0},
        {"Composition", &libs::utils::MyLink::goComposition, 1},
        {"Decomposition", &libs::utils::MyLink::goDecomposition, 0},
        {"ElixirMake", &libs::utils::MyLink::goElixirMake, 0},
        {"UseElixir", &libs::utils::MyLink::goUseElixir, 0},
        {"UseElixir", &libs::utils::MyLink::goUseElixir, 1},
    };
    store(2);
    client.var.selectedBuilding.data = {{"id", 75}, {"MainLv", 3}, {"name", "Distillery"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " after " + std::to_string(c.pagesBefore));
        // Emptied for each case, so the comparison with a one-element list proves that the error
        // was shown exactly once and by this screen.
        alerts.clear();
        go(c.go);
        loop.advance(250);
        for (int i = 0; i < c.pagesBefore; ++i) answer("GetInventoryPage", page({}));
        answer("GetInventoryPage", {{"ECode", -6001}});
        EXPECT_EQ(alerts, std::vector<std::string>{client.text.getErrorMsg(-6001)});
        // Returns to the town and waits out the fade, so the next case opens a fresh screen, even
        // where it is the same one again.
        client.myLink.goTownFade();
        loop.advance(300);
    }
}

}  // namespace
