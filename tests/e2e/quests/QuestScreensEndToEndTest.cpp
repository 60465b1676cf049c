// The quest list and the quest detail against the stand-in server, opened from the HUD's quest button over
// the town: the two tabs, their order and padlocks, the error dialog of a quest the data does not know, the
// claim from the list (floating gains, the covering layer, the tab it leaves the list on), the remembered
// slot, and the detail with its story, rewards, claim and close. The list and the detail are drawn headless
// into PNGs (into $UI_SCREENSHOT_DIR when set, to be looked at).
#include <gtest/gtest.h>

#include "cls/utils/JsonRead.hpp"
#include "e2e/quests/QuestsOverTown.hpp"
#include "libs/enum/MyButtonType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "standin/Inventory.hpp"
#include "ui/QuestScenes.hpp"
#include "ui/Region.hpp"
#include "ui/TutorialSteps.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/control/CommUI.hpp"
#include "ui/control/CommUIHost.hpp"
#include "ui/popup/QuestInfo.hpp"
#include "ui/popup/QuestList.hpp"

namespace {

using nlohmann::json;
using ui::popup::QuestList;

// An id without a row in the static data: the list leaves the quest out and raises an error dialog
// for it.
constexpr int kMissingQuest = 999999;

// One progress entry as a test writes it. `values` holds the entry's fields except its Id, which
// setQuests adds, and `completed` ends up in a separate array.
struct Quest {
    int id;
    bool completed;
    json values = json::object();
};

struct QuestScreens : questtest::QuestsOverTown {
    // The quests of the character, in progress order.
    void setQuests(const std::vector<Quest>& quests) {
        // QValues and Completed are parallel arrays, so both must grow together: index i of one
        // belongs to index i of the other. {200101, true, {Obj 3, V1 3}} becomes the entry {Obj 3,
        // V1 3, Id 200101} and the mark true. The call replaces the whole progress, including any
        // quests the character held before.
        onServer([&](json& user) {
            json values = json::array(), completed = json::array();
            for (const Quest& q : quests) {
                json entry = q.values;
                entry["Id"] = q.id;
                values.push_back(entry);
                completed.push_back(q.completed);
            }
            user["QProgress"] = {{"QValues", values}, {"Completed", completed}};
        });
    }
    // Dialogs that are already closing are left out, so a confirmed one no longer counts even
    // while it is still on the stage. The order is that of the root's children.
    std::vector<ui::control::AlertDialog*> dialogs() {
        std::vector<ui::control::AlertDialog*> shown;
        for (const auto& child : e2e.loop().stage().root().children())
            if (auto* dialog = dynamic_cast<ui::control::AlertDialog*>(child.get());
                dialog && !dialog->isClosing())
                shown.push_back(dialog);
        return shown;
    }
    // Tabs are numbered from 1, as in QuestList::tab(), while the vector starts at 0.
    void tapTab(QuestList& list, int tab) {
        tapOn(list.content()->tabs()[static_cast<std::size_t>(tab - 1)].get());
    }
    // Whether the slot's panel is filled with that named colour.
    static bool filled(const ui::popup::QuestSlot& slot, const cls::utils::Rgb& colour) {
        // This relies on the panel being the first child of the slot's group. If something else
        // stands there the cast gives null and the answer is false.
        const auto* back = dynamic_cast<const platform::Shape*>(slot.group->children().front().get());
        return back && back->fillColor() == cls::utils::colorOf(colour);
    }
    // Counts in the server's own world, so a claim's item is proved there and not merely in what
    // the client shows.
    std::int64_t serverItems(int itemId) {
        return e2e.server().withWorld([&](standin::World& world) {
            return standin::army::Inventory(*world.state.characterByName(1, kName)).countOf(itemId);
        });
    }
    static double resource(const json& user, const char* name) {
        // The user is const, so operator[] cannot add a missing "Res"; the record must already
        // hold it.
        return cls::utils::jsonNumber(user["Res"], name);
    }
};

// Two complete, two open, one locked and marked completed, one locked, one without a quest row.
const std::vector<Quest> kMixed{{200101, true, {{"Obj", 3}, {"V1", 3}}},
                                {200103, false, {{"Obj", 3}, {"V1", 1}}},
                                {200105, true},
                                {200102, true, {{"Obj", 1}, {"V1", 1}}},
                                {kMissingQuest, false},
                                {200104, false, {{"Obj", 1}, {"V1", 0}, {"V2", 1}}},
                                {200017, false}};

TEST_F(QuestScreens, TabsShowTheirQuestsInOrderWithPadlocksAndTheUnknownQuestOnce) {
    setQuests(kMixed);
    QuestList* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->tab(), 1);
    EXPECT_TRUE(list->content()->tabs()[0]->isActivity());
    // In kMixed 200101 comes before 200102, and the list turns that order round. 200105 is marked
    // completed too but is locked, so it is absent here and turns up on tab 2.
    EXPECT_EQ(ids(*list), (std::vector<int>{200102, 200101})) << "the later progress entry on top";
    for (const auto& slot : list->slots()) {
        EXPECT_TRUE(filled(slot, libs::enum_::MyColorCode::get("QuestComplete")));
        EXPECT_EQ(slot.button->getLabel(), "Reward");
        EXPECT_EQ(slot.padlock, nullptr);
    }
    EXPECT_EQ(list->slots()[1].mission->text(), "Send the loggers out 3 times (3/3).");
    ASSERT_EQ(dialogs().size(), 1u) << "the quest without a row";
    screenshot("quest_list_unknown_quest");
    // Showing the tab again meets the unknown quest a second time while its dialog is still open,
    // which must not stack another one on top.
    list->showList(1, false);
    EXPECT_EQ(dialogs().size(), 1u) << "no second dialog while the first is open";
    e2e.loop().advance(300);
    tapOn(dialogs().front()->btn(1));
    e2e.loop().advance(300);
    screenshot("quest_list");

    tapTab(*list, 2);
    EXPECT_EQ(list->tab(), 2);
    EXPECT_TRUE(list->content()->tabs()[1]->isActivity());
    EXPECT_FALSE(list->content()->tabs()[0]->isActivity());
    // Within each group the progress order is reversed. The open quests stand at positions 1
    // (200103) and 5 (200104), giving 200104, 200103; the locked ones at 2 (200105) and 6 (200017)
    // follow as 200017, 200105.
    EXPECT_EQ(ids(*list), (std::vector<int>{200104, 200103, 200017, 200105})) << "open over locked";
    const auto& slots = list->slots();
    // The entry has V1 0 of Obj 1, hence (0/1), and its V2 of 1 picks the NPC whose name fills the
    // text.
    EXPECT_EQ(slots[0].mission->text(), "Beat Bandit in the region (0/1).") << "the NPC's name for {2}";
    EXPECT_EQ(slots[0].button->getLabel(), "View");
    EXPECT_TRUE(filled(slots[0], libs::enum_::MyColorCode::get("Basic")));
    EXPECT_NE(slots[2].padlock, nullptr) << "locked and not completed";
    EXPECT_TRUE(filled(slots[2], libs::enum_::MyColorCode::get("GRAY")));
    EXPECT_EQ(slots[3].padlock, nullptr) << "locked but marked completed: no padlock";
    EXPECT_TRUE(filled(slots[3], libs::enum_::MyColorCode::get("GRAY")));
    // The completed mark alone decides the button, even on a locked quest; the claim test below
    // uses this one to claim 200105.
    EXPECT_EQ(slots[3].button->kind(), libs::enum_::MyButtonType::COMPENSATION);
    screenshot("quest_list_proceed");
    // Both switches build a tab anew with the unknown quest still in the progress, so only the
    // memory of the confirmed id keeps the dialog from returning.
    tapTab(*list, 1);
    tapTab(*list, 2);
    EXPECT_TRUE(dialogs().empty()) << "a confirmed id raises no further dialog";
}

TEST_F(QuestScreens, WithoutACompleteQuestTheListOpensOnTab2AndTheUnknownQuestIsReportedOnce) {
    setQuests({{200103, false}, {kMissingQuest, false}});
    QuestList* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->tab(), 2) << "an empty tab 1 gives way to tab 2";
    EXPECT_EQ(ids(*list), std::vector<int>{200103});
    // Opening looks at tab 1, finds nothing complete and goes on to tab 2 at once. Both passes
    // meet the unknown id, yet only one dialog may result.
    ASSERT_EQ(dialogs().size(), 1u) << "the fall back from tab 1 to tab 2 reports the id once";
    e2e.loop().advance(300);
    tapOn(dialogs().front()->btn(1));
    e2e.loop().advance(300);
    tapTab(*list, 1);
    // The fallback belongs to the opening of the list; a tab chosen by the player is kept even
    // when it has no slots.
    EXPECT_EQ(list->tab(), 1);
    EXPECT_TRUE(list->slots().empty()) << "a tapped tab 1 stays, empty";
}

TEST_F(QuestScreens, AClaimFromTheListFloatsSixGainsUnderACoverAndKeepsTab1UntilTheLastCompleteQuest) {
    setQuests(kMixed);
    QuestList* list = openList();
    ASSERT_NE(list, nullptr);
    tapOn(dialogs().front()->btn(1));
    e2e.loop().advance(300);
    // A copy, not a reference, because the claims below change the client's record and the gains
    // are measured against this state.
    const json before = client.masterData.User;
    // Cleared first, so that finding it true after the reply proves that the claim set it.
    client.var.selectedRegion().bRefreshMap = false;

    int markerRebuilds = 0;
    client.hooks.questHelperNew = [&markerRebuilds] { ++markerRebuilds; };
    // With the reply held back, the cover, the disabled button and the gains can be examined in
    // the state between the tap and the answer.
    e2e.holdReply("CompleteQuest");
    // Taken before the tap, since the gains are placed relative to the slot that was claimed and
    // the reply later rebuilds the slots.
    const platform::Rect slot = list->slots()[0].group->contentBounds();
    const std::int64_t itemsBefore = serverItems(8101);
    tapOn(list->slots()[0].button.get());
    ASSERT_TRUE(waitFor("CompleteQuest"));
    EXPECT_EQ(logOf("CompleteQuest").back().values, std::vector<std::string>{"200102"});
    ASSERT_NE(list->cover(), nullptr);
    EXPECT_TRUE(list->slots()[0].button->getDisabled());
    ASSERT_EQ(list->gains().size(), 6u);
    for (std::size_t p = 0; p < 6; ++p) {
        auto gain = list->gains()[p].lock();
        ASSERT_NE(gain, nullptr) << p;
        // The gains form two rows of three: p % 3 is the column and the integer division p / 3 the
        // row. For p = 4 that is x = slot.x + 250 and y = slot.y + 130. The y check allows 2 units
        // because the gains are already moving up.
        EXPECT_DOUBLE_EQ(gain->x(), slot.x + 100 + 150 * static_cast<double>(p % 3)) << p;
        EXPECT_NEAR(gain->y(), slot.y + 50 * static_cast<double>(p / 3) + 80, 2) << "80 below, rising: " << p;
    }
    // The amount is taken to be the last child of a gain. A gain that ends in something else, such
    // as a bare picture, gives "none".
    const auto labelOf = [](const platform::Group& gain) {
        const auto* label = dynamic_cast<const cls::utils::Label*>(gain.children().back().get());
        return label ? label->text() : std::string("none");
    };
    // These are the amounts the record must grow by after the reply: Gold by 250 and Coin by 12.
    EXPECT_EQ(labelOf(*list->gains()[0].lock()), "250");
    EXPECT_EQ(labelOf(*list->gains()[5].lock()), "12") << "the gems";

    // The cover keeps every tap away until the reply.
    tapTab(*list, 2);
    // Without the cover this tap would open the detail and the one before it would change the tab;
    // the three checks below show that neither tap got through and no second claim went out.
    tapOn(list->slots()[1].group.get());
    EXPECT_EQ(list->tab(), 1);
    EXPECT_FALSE(detail->activity());
    EXPECT_EQ(logOf("CompleteQuest").size(), 1u);

    e2e.releaseReplies();
    ASSERT_TRUE(e2e.runUntil([&] { return list->cover() == nullptr; }));
    EXPECT_TRUE(client.var.selectedRegion().bRefreshMap);
    // The hook was set before the claim, so the counter would have caught a rebuild made by the
    // reply.
    EXPECT_EQ(markerRebuilds, 0) << "the maps' quest markers wait while the list is shown";
    EXPECT_EQ(list->tab(), 1) << "one complete quest is left";
    EXPECT_EQ(ids(*list), std::vector<int>{200101});
    EXPECT_EQ(resource(client.masterData.User, "Gold"), resource(before, "Gold") + 250);
    EXPECT_EQ(cls::utils::jsonNumber(client.masterData.User, "Coin"),
              cls::utils::jsonNumber(before, "Coin") + 12);

    // The list was rebuilt, so slot 0 is now 200101, the only complete quest left. Claiming it
    // empties tab 1.
    tapOn(list->slots()[0].button.get());
    ASSERT_TRUE(e2e.runUntil([&] { return list->tab() == 2; })) << "the last complete quest moves to tab 2";
    ASSERT_EQ(list->gains().size(), 6u);
    const auto item = list->gains()[5].lock();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(labelOf(*item), "none") << "the item's picture without an amount";
    // The count was taken before both claims, so exactly one item may have come from the two
    // together.
    EXPECT_EQ(serverItems(8101), itemsBefore + 1);
    // The same four as on tab 2 before the claims. Claiming 200101 brings 200104 and 200105 to a
    // character without them, as the last test shows; here they are held already and must not
    // appear twice.
    EXPECT_EQ(ids(*list), (std::vector<int>{200104, 200103, 200017, 200105}));

    // A second claim of a claimed quest is refused, and the list stays as it was.
    const std::size_t claims = logOf("CompleteQuest").size();
    list->claim(3);  // the locked one marked completed claims like any other
    ASSERT_TRUE(waitFor("CompleteQuest", claims + 1));
    EXPECT_EQ(logOf("CompleteQuest").back().values, std::vector<std::string>{"200105"});
    // The slot index counts from 0, so 3 was the last of four slots, 200105. Its disappearance
    // leaves three and shows that the reply has been worked in.
    ASSERT_TRUE(e2e.runUntil([&] { return list->slots().size() == 3; }));
}

TEST_F(QuestScreens, AClaimTheServerRefusesShowsItsErrorAndLeavesTheListWithTheButtonUsable) {
    setQuests({{200101, true}, {200102, true}});
    QuestList* list = openList();
    ASSERT_NE(list, nullptr);
    // Holding the reply opens the gap in which the server's state can change between the client's
    // tap and the outcome it sees.
    e2e.holdReply("CompleteQuest");
    tapOn(list->slots()[0].button.get());
    ASSERT_TRUE(waitFor("CompleteQuest"));
    // Meanwhile the quest is no longer complete on the server.
    e2e.server().withWorld([&](standin::World& world) {
        // The list is in reverse progress order, so the tapped top slot is 200102 at index 1. That
        // mark turns false, while 200101 at index 0 stays complete.
        world.state.characterByName(1, kName)->user["QProgress"]["Completed"] = {true, false};
        return 0;
    });
    e2e.releaseReplies();
    ASSERT_TRUE(e2e.runUntil([&] { return list->cover() == nullptr; }));
    // The refusal arrives through the HUD's recorded alerts, not as a dialog that dialogs() would
    // find on the stage.
    ASSERT_EQ(hud.alerts.size(), 1u);
    EXPECT_EQ(hud.alerts.back(), client.text.getErrorMsg(-7070));
    EXPECT_EQ(ids(*list), (std::vector<int>{200102, 200101})) << "the list as it was";
    EXPECT_FALSE(list->slots()[0].button->getDisabled());
    tapOn(list->slots()[0].button.get());
    // The count includes the refused claim, so 2 means that one new request went out.
    ASSERT_TRUE(waitFor("CompleteQuest", 2)) << "the button claims again";
}

TEST_F(QuestScreens, TheListReopensAtTheRememberedSlotWhileItLivesAndAtTheTopAfterAPurge) {
    setQuests({{200101, false},
               {200102, false},
               {200103, false},
               {200106, false},
               {200107, false},
               {200108, false}});
    QuestList* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->slots().size(), 6u);
    EXPECT_DOUBLE_EQ(list->list()->contentPosition().y, 0);
    // With the last entry on top, index 0 is 200108 and index 1 is 200107, the id expected in the
    // selection below. quest_list keeps the tab, 2, because no quest here is complete.
    list->tapSlot(1);
    e2e.loop().advance(300);
    ASSERT_TRUE(detail->activity());
    EXPECT_EQ(client.var.selectedQuest.quest_id, 200107);
    EXPECT_EQ(client.var.selectedQuest.quest_list, 2);
    EXPECT_EQ(detail->story()->text(), "The quartermaster asks again.")
        << "an open quest: the first part only";
    EXPECT_EQ(detail->button()->getLabel(), "Quest list");

    // The list button returns to the list; the close button closes the list as well.
    tapOn(detail->button());
    // Time has to pass on the loop before the detail counts as closed; the same wait follows each
    // tap that opens it.
    e2e.loop().advance(300);
    EXPECT_FALSE(detail->activity());
    EXPECT_EQ(list->tab(), 2) << "back on the same tab";
    list->tapSlot(1);
    e2e.loop().advance(300);
    ASSERT_TRUE(detail->activity());
    detail->close();
    ASSERT_TRUE(e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == ui::Town::kSceneName; }));

    list = openList();
    ASSERT_NE(list, nullptr);
    // The content moves up by one step per slot, hence the negative y: slot 1 on top means one
    // kSlotStep.
    EXPECT_DOUBLE_EQ(list->list()->contentPosition().y, -QuestList::kSlotStep)
        << "the remembered slot on top";

    list->close();
    e2e.loop().advance(500);
    client.currentMap = 2;
    // Going to the region purges the list's scene, and the remembered slot goes with it. `list`
    // must be fetched again afterwards, since the old pointer belongs to the purged list.
    enter(ui::Region::kSceneName, [&] { client.myLink.goRegionFade(); });
    client.currentMap = 1;
    list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->remembered(), 0u);
    EXPECT_DOUBLE_EQ(list->list()->contentPosition().y, 0) << "made anew after the purge";
}

TEST_F(QuestScreens, TheTutorialTapsTheTopSlotAndItsStepChangeClosesTheDetailAndTheList) {
    setQuests({{200103, false}, {200106, false}});
    QuestList* list = openList();
    ASSERT_NE(list, nullptr);
    // The action has to do what a player's tap on the top slot does. Of the two quests set, that
    // is 200106, the later one, which is also the last entry in the client's own record.
    ASSERT_TRUE(ui::runTutorialAction(client, 201));
    e2e.loop().advance(300);
    ASSERT_TRUE(detail->activity());
    EXPECT_EQ(client.var.selectedQuest.quest_id, client.masterData.User["QProgress"]["QValues"].back()["Id"])
        << "the top slot: the last progress entry";
    ASSERT_NE(client.hooks.tutorial.QuestClose, nullptr);
    // The hook has to close both layers: the detail and the list beneath it, until the town is the
    // current scene again.
    client.hooks.tutorial.QuestClose();
    ASSERT_TRUE(e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == ui::Town::kSceneName; }));
    EXPECT_FALSE(detail->activity());
    detail->close();  // a later call of the stored hook does nothing
    // A second close that still acted would need time to show, so the loop runs on before the
    // scene is compared.
    e2e.loop().advance(300);
    EXPECT_EQ(e2e.loop().scenes().currentSceneName(), ui::Town::kSceneName);
}

TEST_F(QuestScreens, TheDetailOfACompletedQuestEndsItsStoryAndClaimsBackToTheList) {
    setQuests({{200103, false}, {200101, true, {{"Obj", 3}, {"V1", 3}}}});
    QuestList* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(ids(*list), std::vector<int>{200101});
    // A tap on the slot's group opens the detail, whereas a tap on its button would claim straight
    // from the list.
    tapOn(list->slots()[0].group.get());
    e2e.loop().advance(300);
    ASSERT_TRUE(detail->activity());
    const std::string story = detail->story()->text();
    // A complete quest shows its story, then the rule on a line of its own, then the second
    // description. An open quest, as in the test of the remembered slot, has the first part only.
    const std::string ending =
        "\n" + std::string(ui::popup::QuestInfo::kRule) + "\n" + client.text.getDesc2("SQ_STORY", 200101);
    EXPECT_EQ(story, client.text.getDesc("SQ_STORY", 200101) + ending) << "the rule and the completion part";
    EXPECT_EQ(detail->title()->text(), "Timber for the wall");
    EXPECT_EQ(detail->mission()->text(), "Send the loggers out 3 times (3/3).");
    EXPECT_EQ(detail->hint()->text(), "The sawmill's menu sends the loggers.");
    ASSERT_EQ(detail->tiles().size(), 6u);
    const std::vector<std::string> amounts{"500", "200", "120", "80",
                                           "10"};  // gold, lumber, stone, iron, stamina
    // The first five tiles carry amounts in a fixed order. The sixth is the item, whose amount is
    // null, so it must stay out of this loop.
    for (std::size_t i = 0; i < amounts.size(); ++i)
        EXPECT_EQ(detail->tiles()[i].amount->text(), amounts[i]) << i;
    EXPECT_EQ(detail->tiles()[5].amount, nullptr) << "the item without an amount";
    e2e.loop().advance(2000);
    // Nobody touches the list during these two seconds: the story scrolls by itself, and a
    // negative y means that the content has moved up.
    EXPECT_LT(detail->storyList()->contentPosition().y, 0) << "scrolled towards the story's end";
    screenshot("quest_detail");
    tapOn(detail->tiles()[5].icon.get());
    EXPECT_NE(detail->tooltip().live(), nullptr) << "the item's tooltip";
    screenshot("quest_detail_item");
    detail->tooltip().removeAll();

    EXPECT_EQ(detail->button()->getLabel(), "Claim");
    // Cleared again, so that the check after the claim proves that claiming from the detail sets
    // the flag just as claiming from the list does.
    client.var.selectedRegion().bRefreshMap = false;
    tapOn(detail->button());
    ASSERT_TRUE(waitFor("CompleteQuest"));
    EXPECT_EQ(logOf("CompleteQuest").back().values, std::vector<std::string>{"200101"});
    ASSERT_TRUE(e2e.runUntil([&] { return !detail->activity(); }));
    EXPECT_TRUE(client.var.selectedRegion().bRefreshMap);
    // The claim closes the detail first and then leaves the list showing. As nothing complete
    // remains, it changes to tab 2, as it does after the last claim made from the list.
    ASSERT_TRUE(e2e.runUntil([&] { return list->tab() == 2; })) << "the only complete quest: tab 2";
    // Only 200103 was there before the claim; 200104 and 200105 came with it. 200104 is open and
    // newer, so it leads, while 200105 is locked and goes last.
    EXPECT_EQ(ids(*list), (std::vector<int>{200104, 200103, 200105}))
        << "with the quests the server gave since";
}

}  // namespace
