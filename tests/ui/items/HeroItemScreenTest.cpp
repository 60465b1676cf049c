// The hero equipment and inventory screen: the hero panel, the categories and their strip, and the tooltip's
// commands wear, take off, sell and use, the inventory extension and the close by origin.
#include <gtest/gtest.h>

#include <algorithm>

#include "libs/enum/EffectType.hpp"
#include "ui/TutorialSteps.hpp"
#include "ui/items/ItemsFixture.hpp"
#include "ui/popup/HeroItem.hpp"

namespace {

using itemstest::ItemsFixture;
using nlohmann::json;
using ui::popup::HeroItem;
namespace ET = libs::enum_::EffectType;

// Builds one hero as the server would send it. When no items are given, six entries with Id 0 are
// filled in, one for each worn slot 0 to 5, so the panel finds an entry even where nothing is
// worn. Stat and StatItem pair up by index: 10 with 1 reads "10(+1)" on the panel and 20 with 2
// reads "20(+2)".
json hero(int id, int level, json items = json::array()) {
    if (items.empty())
        for (int slot = 0; slot < 6; ++slot) items.push_back({{"Id", 0}, {"ElixirId", 0}, {"Amount", 0}});
    return {{"Id", id},
            {"Name", "Hero " + std::to_string(id)},
            {"ClassId", 1},
            {"FaceId", 101},
            {"Lv", level},
            {"Exp", 340},
            {"ExpMax", 500},
            {"LeadershipMax", 100},
            {"LeadershipMaxItem", 5},
            {"Stat", {10, 20}},
            {"StatItem", {1, 2}},
            {"Items", items}};
}

struct HeroItemScreenTest : ItemsFixture {
    HeroItem* screen = nullptr;

    // Master data goes in before the screen opens, since the panel is checked right after opening
    // with no further update. DefHeroId is fixed at 11, so a test that wants its hero on the panel
    // passes one with that id.
    void open(const json& heroes, int vip = 0) {
        json u = user(10, {});
        u["Vip"] = vip;
        u["DefHeroId"] = 11;
        client.masterData.update(u);
        client.masterData.updateHeroes(heroes);
        client.var.selectedMilPopup.popupList = 1;
        // The base is named in full because this struct's own open hides the template of the same
        // name.
        screen = ItemsFixture::open<HeroItem>(&libs::utils::MyLink::goHeroItem);
        ASSERT_NE(screen, nullptr);
    }
    // Replies to the latest page request, so the opening page has to be answered before another
    // category is tapped.
    void answerPage(const std::vector<json>& items, int size = 20) {
        answer("GetInventoryPage", page(items, size));
    }
    // Counts slots as they are drawn. For equipment that is the sorted order, which can differ
    // from the order of the reply.
    void tapSlot(std::size_t i) {
        ASSERT_LT(i, screen->invenSlots().size());
        tap(centreOf(*screen->invenSlots()[i]));
    }
    void tapCategory(int category) { tap(centreOf(*screen->categoryButton(category))); }
};

TEST_F(HeroItemScreenTest, TheHeroPanelShowsTheDefenceHeroWithItsStatsAndTheEquipmentCategoryLoads) {
    int markers = 0;
    // Set before open, because the markers are counted while the screen is being opened.
    client.hooks.questHelperNew = [&] { ++markers; };
    open(json::array({hero(11, 12)}));
    EXPECT_GE(markers, 1) << "the quest markers are placed again";
    EXPECT_EQ(lastOf("GetInventoryPage"), "c=GetInventoryPage,0,0");
    // The counter reads 999/999 until a page has arrived. After that it shows the number of
    // entries over the reply's size, here 0/20.
    EXPECT_EQ(screen->countLabel()->text(), "999/999");
    EXPECT_EQ(screen->nameLabel()->text(), "Hero 11 (" + client.text.getName("UI", "TEXT_DEFHERO") + ")");
    EXPECT_NE(screen->classLabel()->text().find(" Lv.12 (340/500)"), std::string::npos);
    EXPECT_NE(screen->valueLabels()[0]->text().find("100(+5)"), std::string::npos);
    EXPECT_NE(screen->valueLabels()[1]->text().find("10(+1)"), std::string::npos);
    EXPECT_NE(screen->valueLabels()[2]->text().find("20(+2)"), std::string::npos);
    answerPage({});
    EXPECT_EQ(screen->countLabel()->text(), "0/20");
    EXPECT_TRUE(screen->invenSlots().empty());
}

// DefHeroId still names hero 11 while the hero list is empty, so the panel falls back to its
// no-hero name, an empty class line and zeros. The page loads and the tooltip opens all the same,
// but the use command is held back, as it has to carry a hero id.
TEST_F(HeroItemScreenTest, WithoutAHeroThePanelIsBlankAndTheStripStillLoads) {
    open(json::array());
    EXPECT_EQ(screen->nameLabel()->text(), client.text.getName("UI", "TEXT_NOT_HERO"));
    EXPECT_EQ(screen->classLabel()->text(), "");
    for (const auto& label : screen->valueLabels()) EXPECT_EQ(label->text(), "0(+0)");
    answerPage({entry(4, 2001, 3)});
    ASSERT_EQ(screen->invenSlots().size(), 1u);
    tapSlot(0);
    ASSERT_NE(screen->tooltip().live(), nullptr);
    tap(centreOf(*screen->tooltip().live()->btnUsing()));
    EXPECT_TRUE(postsOf("UseItem").empty()) << "using needs a hero";
}

TEST_F(HeroItemScreenTest, SellingAStackShowsItsWholePriceAndSendsTheShownCategoryAndSlot) {
    open(json::array({hero(11, 12)}));
    answerPage({});
    tapCategory(1);
    EXPECT_EQ(lastOf("GetInventoryPage"), "c=GetInventoryPage,1,0");
    answerPage({entry(7, 2002, 5)});
    EXPECT_EQ(screen->invenSlots()[0]->badgeText(), "5");
    tapSlot(0);
    ASSERT_NE(screen->tooltip().live(), nullptr);
    tap(centreOf(*screen->tooltip().live()->btnSell()));
    loop.advance(300);
    auto* dialog = topDialog();
    ASSERT_NE(dialog, nullptr);
    // The question prices the whole stack: five pieces make 100, so 20 for each.
    EXPECT_NE(textOf(*dialog).find(client.text.getName("UI", "HEROITEM_SELL_DESC") + " : 100"),
              std::string::npos)
        << textOf(*dialog);
    // Drops the sounds of the taps so far, leaving just those from the confirmation and the reply
    // to be checked below.
    played();
    press(dialog, 1);
    // The numbers are the category shown and the inventory slot of the entry; the item id 2002 is
    // not sent.
    EXPECT_EQ(lastOf("SellUserItem"), "c=SellUserItem,1,7");
    answer("SellUserItem", {{"ECode", 0}, {"User", user(10, {})}});
    EXPECT_EQ(lastOf("GetInventoryPage"), "c=GetInventoryPage,1,0");
    const auto sounds = played();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), ET::I_SELL), sounds.end());
}

// Two categories are asked for before either is answered, and the replies then come in reverse
// order. The screen has to match a reply to the category now chosen, or the late page would
// replace the strip and the sale would pair category 1 with a slot from category 2.
TEST_F(HeroItemScreenTest, OnlyTheLastCategoryAskedForIsDrawnAndSold) {
    open(json::array({hero(11, 12)}));
    answerPage({});
    tapCategory(2);
    tapCategory(1);
    // Index 0 is the opening page, already answered; 1 is category 2 and 2 is category 1. The
    // indexes are fixed here so that each request can be answered out of turn.
    const auto pages = postsOf("GetInventoryPage");
    ASSERT_EQ(pages.size(), 3u);
    answerAt(pages[2], page({entry(8, 2002, 1)}));
    answerAt(pages[1], page({entry(3, 3001, 9), entry(5, 3002, 2)}));
    ASSERT_EQ(screen->invenSlots().size(), 1u) << "the material page came too late to be drawn";
    tapSlot(0);
    tap(centreOf(*screen->tooltip().live()->btnSell()));
    loop.advance(300);
    press(topDialog(), 1);
    EXPECT_EQ(lastOf("SellUserItem"), "c=SellUserItem,1,8");
}

// The refused page leaves the single equipment entry of the earlier page in place, so the strip is
// not emptied before a good reply is there to fill it.
TEST_F(HeroItemScreenTest, APageWithAnErrorCodeShowsItAndKeepsTheStrip) {
    open(json::array({hero(11, 12)}));
    answerPage({entry(2, 1003)});
    tapCategory(2);
    answer("GetInventoryPage", {{"ECode", 4}});
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_EQ(screen->invenSlots().size(), 1u);
}

TEST_F(HeroItemScreenTest, WearingSendsTheItemsTypeAndPlaysTheSlotsSound) {
    open(json::array({hero(11, 12)}));
    answerPage({entry(3, 1006), entry(4, 1003)});
    // Equipment order: the main-hand 1003 (type 2) before the belonging 1006 (type 5).
    tapSlot(1);
    ASSERT_NE(screen->tooltip().live(), nullptr);
    ASSERT_FALSE(screen->tooltip().live()->btnPutOn()->getDisabled());
    tap(centreOf(*screen->tooltip().live()->btnPutOn()));
    // Hero 11, inventory slot 3, item type 5. The type also serves as the index of the worn slot,
    // which is why the reply below puts 1006 into Items[5].
    EXPECT_EQ(lastOf("SwapItem"), "c=SwapItem,11,3,5");
    json worn = hero(11, 12);
    worn["Items"][5] = {{"Id", 1006}, {"ElixirId", 0}, {"Amount", 1}};
    // Clears the record so that the exact comparison below sees the sounds from the reply onward
    // and no tap sounds.
    played();
    answer("SwapItem", {{"ECode", 0}, {"User", user(10, {})}, {"Heroes", json::array({worn})}});
    EXPECT_EQ(played(), std::vector<int>{ET::I_ACCESARY});
    EXPECT_EQ(lastOf("GetInventoryPage"), "c=GetInventoryPage,0,0");
    EXPECT_EQ((*screen->equipmentSlot(5)->getItem())["Id"], 1006);
}

// The hero is level 1 and the item level 2, so the wear button is there but disabled. All worn
// slots hold Id 0, which gives the tooltip no second item to compare with and makes a tap on a
// worn slot open nothing.
TEST_F(HeroItemScreenTest, AnItemAboveTheHerosLevelCannotBeWornAndAnEmptyWornSlotDoesNothing) {
    open(json::array({hero(11, 1)}));
    answerPage({entry(3, 1006)});  // level 2
    tapSlot(0);
    EXPECT_TRUE(screen->tooltip().live()->btnPutOn()->getDisabled());
    EXPECT_EQ(screen->tooltip().live()->sub(), nullptr) << "nothing worn to compare with";
    tapSlot(0);
    EXPECT_EQ(screen->tooltip().live(), nullptr) << "a second tap deselects";
    EXPECT_FALSE(screen->invenSlots()[0]->isSelected());
    tap(centreOf(*screen->equipmentSlot(0)));
    EXPECT_EQ(screen->tooltip().live(), nullptr);
}

// Starts from the material category on purpose: taking an item off has to bring the strip back to
// equipment, where the item lands, instead of reloading the category that was shown.
TEST_F(HeroItemScreenTest, TakingOffSendsTheTakeOffSlotAndShowsTheEquipment) {
    json items = json::array();
    for (int slot = 0; slot < 6; ++slot)
        items.push_back({{"Id", slot == 2 ? 1003 : 0}, {"ElixirId", 0}, {"Amount", 1}});
    open(json::array({hero(11, 12, items)}));
    answerPage({});
    tapCategory(2);
    answerPage({entry(9, 3001, 2)});
    tap(centreOf(*screen->equipmentSlot(2)));
    ASSERT_NE(screen->tooltip().live(), nullptr);
    // The button that wears an inventory item takes the item off when the tooltip was opened from
    // a worn slot.
    tap(centreOf(*screen->tooltip().live()->btnPutOn()));
    // 255 stands where wearing sends the inventory slot, and the last number is the worn slot
    // being emptied.
    EXPECT_EQ(lastOf("SwapItem"), "c=SwapItem,11,255,2");
    EXPECT_EQ(screen->stripOffset(), 0);
    answer("SwapItem", {{"ECode", 0}, {"User", user(10, {})}, {"Heroes", json::array({hero(11, 12)})}});
    EXPECT_EQ(lastOf("GetInventoryPage"), "c=GetInventoryPage,0,0");
    EXPECT_TRUE(screen->categoryButton(0)->isActivity());
}

// The tooltip outlives the reload that follows the reply, because it now shows the gift of two
// 3001 and no longer the chest. In this state it has the confirm button and no sell button.
TEST_F(HeroItemScreenTest, UsingAChestShowsWhatItGaveWithOneConfirmButton) {
    open(json::array({hero(11, 12)}));
    answerPage({});
    tapCategory(1);
    answerPage({entry(6, 2004, 1)});
    tapSlot(0);
    tap(centreOf(*screen->tooltip().live()->btnUsing()));
    EXPECT_EQ(lastOf("UseItem"), "c=UseItem,11,6");
    answer("UseItem", {{"ECode", 0}, {"User", user(10, {})}, {"ItemId", 3001}, {"Amount", 2}});
    EXPECT_EQ(lastOf("GetInventoryPage"), "c=GetInventoryPage,1,0");
    ASSERT_NE(screen->tooltip().live(), nullptr);
    EXPECT_NE(screen->tooltip().live()->btnGet(), nullptr);
    EXPECT_EQ(screen->tooltip().live()->btnSell(), nullptr);
    EXPECT_TRUE(screen->tooltip().usingItem());
}

// With VIP 0 the question names the needed grade 2. The user is then raised to exactly 2 with the
// screen still open, which shows that the limit itself is enough and that the new grade is picked
// up without reopening.
TEST_F(HeroItemScreenTest, TheExtensionAsksForVipBelowTheGradeAndSendsTheCategorysActionAtIt) {
    open(json::array({hero(11, 12)}), 0);
    answerPage({}, 20);
    tap(centreOf(*screen->extendButton()));
    loop.advance(300);
    ASSERT_NE(topDialog(), nullptr);
    EXPECT_NE(textOf(*topDialog()).find(client.text.getDesc("UI", "TEXT_VIPLEVEL_NECESSARY", {2})),
              std::string::npos);
    press(topDialog(), 1);

    json rich = user(10, {});
    rich["Vip"] = 2;
    rich["Coin"] = 500;
    client.masterData.update(rich);
    // The action number belongs to the category shown, so the material category is chosen first;
    // for it the command carries 44.
    tapCategory(2);
    answerPage({}, 20);
    tap(centreOf(*screen->extendButton()));
    loop.advance(300);
    press(topDialog(), 1);
    EXPECT_EQ(lastOf("CoinAction"), "c=CoinAction,44");
}

// The fixture's open is not used, because the tutorial step opens the screen by itself. Its
// category can be chosen only once the screen exists, hence the wait before the scene is looked
// up. The last page asked for is then category 2 and its button is active.
TEST_F(HeroItemScreenTest, TheTutorialStepsChooseTheirCategoriesOnceTheScreenIsOpen) {
    json u = user(10, {});
    client.masterData.update(u);
    client.masterData.updateHeroes(json::array({hero(11, 12)}));
    ui::runTutorialAction(client, 611);
    loop.advance(300);
    screen = dynamic_cast<HeroItem*>(loop.scenes().scene(HeroItem::kSceneName));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(lastOf("GetInventoryPage"), "c=GetInventoryPage,2,0");
    EXPECT_TRUE(screen->categoryButton(2)->isActivity());
}

// The value 1 in popupList is the origin that leads back to the town. The scene name is read after
// the 300 ms in which the change of scene runs.
TEST_F(HeroItemScreenTest, CloseReturnsByTheOrigin) {
    open(json::array({hero(11, 12)}));
    client.var.selectedMilPopup.popupList = 1;
    screen->close();
    loop.advance(300);
    EXPECT_EQ(loop.scenes().currentSceneName(), "ui.Town");
}

}  // namespace
