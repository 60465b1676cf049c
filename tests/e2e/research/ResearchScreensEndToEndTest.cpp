// The Academy's research list and specialization tree and the Training Ground's training list against the
// stand-in server, each opened from its context-menu button over the town with the HUD, with their level-up
// dialogs; the research list with its dialog and the tree are drawn headless into PNGs (into
// $UI_SCREENSHOT_DIR when set, to be looked at).
#include <gtest/gtest.h>

#include "cls/utils/JsonRead.hpp"
#include "e2e/town/TownWorld.hpp"
#include "libs/enum/ButtonData.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "standin/Inventory.hpp"
#include "ui/ResearchScenes.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/control/CommUIHost.hpp"
#include "ui/popup/Research.hpp"
#include "ui/popup/ResearchUpgrade.hpp"
#include "ui/popup/Specialization.hpp"
#include "ui/popup/TrainingList.hpp"
#include "ui/popup/TrainingListUpgrade.hpp"

namespace {

using libs::enum_::ButtonData;
using nlohmann::json;

constexpr int kAcademySite = 5, kTrainingGroundSite = 7;

struct ResearchScreens : towntest::TownWorld {
    std::unique_ptr<ui::control::CommUIHost> frame;
    ui::ResearchDialogs dialogs;

    // A level-10 town with a level-2 academy, a level-1 training ground and Agriculture at level 1, with
    // plenty of resources; the HUD over it.
    void SetUp() override {
        TownWorld::SetUp();
        dialogs = ui::registerResearchScenes(client);  // the dialogs the openers are bound to
        frame = std::make_unique<ui::control::CommUIHost>(client);
        frame->showFrame();
        onServer([](json& user) {
            user["Lv"] = 10;
            user["Buildings"][0]["MainLv"] = 10;
            user["Buildings"][kAcademySite] = {{"Type", 11}, {"MainLv", 2}, {"Img", 1}};
            user["Buildings"][kTrainingGroundSite] = {{"Type", 14}, {"MainLv", 1}, {"Img", 1}};
            user["ResearchLv"] = {0, 1};
            for (const char* resource : {"Gold", "Lumber", "Stone", "Iron", "Stamina"})
                user["Res"][resource] = 5000;
        });
        enterTown();
        e2e.loop().advance(1000);  // the menu's first set slides in
    }

    // The site tapped, then the menu's button pressed, and the screen it opens.
    template <class Screen>
    Screen* open(int siteId, ButtonData::Key button) {
        ui::Town& town = *ui::Town::find(e2e.loop().scenes());
        tapOn(town.map()->site(siteId)->hitArea);
        e2e.loop().advance(500);
        frame->commUI()->onClick(ButtonData::idOf(button));
        EXPECT_TRUE(
            e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == Screen::kSceneName; }));
        e2e.loop().advance(300);
        return dynamic_cast<Screen*>(e2e.loop().scenes().scene(Screen::kSceneName));
    }
    // Waits for the dialog's quote, and for its fade-in.
    bool quoted(const ui::popup::LevelUpgrade& dialog) {
        const bool done =
            e2e.runUntil([&] { return dialog.titleLabel()->text().find(" -> ") != std::string::npos; });
        e2e.loop().advance(300);
        return done;
    }
    // Goes back to the town and into the screen again, which rebuilds it.
    template <class Screen>
    void reenter(const std::function<void()>& go) {
        enterTown();
        enter(Screen::kSceneName, go);
    }
    bool played(int effect) {
        const auto file = libs::enum_::EffectType::soundFile(effect);
        for (const auto& start : e2e.platform().audio.starts())
            if (file && start.clip.find(*file) != std::string::npos) return true;
        return false;
    }
    void giveItems(int itemId, int amount) {
        e2e.server().withWorld([&](standin::World& world) {
            standin::army::Inventory(*world.state.characterByName(1, kName)).add(itemId, amount);
            return 0;
        });
    }
    static bool isError(const cls::utils::Label* label) {
        return label->textObject().color() == cls::utils::colorOf(libs::enum_::MyColorCode::get("error"));
    }
};

TEST_F(ResearchScreens, ResearchListRowsAndTheirDialog) {
    auto* screen = open<ui::popup::Research>(kAcademySite, ButtonData::RESEARCH);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitFor("GetResearchable"));
    EXPECT_EQ(logOf("GetResearchable").back().values, std::vector<std::string>{"false"});
    ASSERT_TRUE(e2e.runUntil([&] { return screen->list().rows().size() == 7; }));
    EXPECT_EQ(screen->list().rows()[0].title->text(), "Lv.1 Agriculture") << "entry RType + 1 of ResearchLv";
    EXPECT_EQ(screen->list().rows()[1].title->text(), "Lv.0 Masonry");

    // Siegecraft asks for one of every kind; the academy, Agriculture, the ore and the palace are there.
    const auto& rows = screen->list().rows();
    const auto siege =
        std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.content.id == 6; });
    ASSERT_NE(siege, rows.end());
    EXPECT_FALSE(siege->content.locked);
    onServer([](json& user) {  // exactly the first level's cost
        user["Res"] = {{"Gold", 100}, {"Lumber", 50}, {"Stone", 50}, {"Iron", 50}, {"Stamina", 5}};
    });
    screen->tapRow(static_cast<std::size_t>(siege - rows.begin()));
    ui::popup::ResearchUpgrade& dialog = *dialogs.research;
    ASSERT_TRUE(dialog.activity());
    EXPECT_FALSE(screen->content()->closeButton()->isVisible()) << "the dialog's close button stands alone";
    EXPECT_EQ(client.hooks.tutorial.ResearchClose != nullptr, true);
    ASSERT_TRUE(quoted(dialog));
    EXPECT_EQ(logOf("GetResourceRsch").back().values, std::vector<std::string>{"6"});
    EXPECT_EQ(dialog.titleLabel()->text(), "Siegecraft Lv.0 -> 1");
    EXPECT_EQ(dialog.effectLabel()->text(), "- Siegecraft: +5%");
    EXPECT_EQ(dialog.conditionLabel()->text(), "Academy(Lv.2),Agriculture(Lv.1),Iron Ore(3개),Palace(Lv.5)");
    EXPECT_FALSE(isError(dialog.conditionLabel()));
    EXPECT_EQ(dialog.costs()->amount("Iron")->text(), "50");
    EXPECT_FALSE(dialog.actionButton()->getDisabled()) << "a cost equal to the stock is enough";
    EXPECT_EQ(dialog.actionButton()->getLabel(), "Research");
    screenshot("research_upgrade");

    const std::size_t listRequests = logOf("GetResearchable").size();
    tapOn(dialog.actionButton());
    ASSERT_TRUE(waitFor("Research"));
    EXPECT_EQ(logOf("Research").back().values, std::vector<std::string>{"6"});
    ASSERT_TRUE(e2e.runUntil([&] { return !dialog.activity(); }));
    EXPECT_TRUE(screen->content()->closeButton()->isVisible());
    EXPECT_TRUE(played(libs::enum_::EffectType::RESEARCH));
    ASSERT_TRUE(waitFor("GetResearchable", listRequests + 1)) << "the opener's entry asks for the list again";
    ASSERT_TRUE(e2e.runUntil([&] {
        const auto& now = screen->list().rows();
        return now.size() > 5 && now[5].title->text() == "Lv.1 Siegecraft";
    }));
    EXPECT_EQ(screen->remembered(), 5u);
    screenshot("research_list");
}

TEST_F(ResearchScreens, ResearchListSkipsEntriesWithoutTextsAndShowsLocks) {
    auto* screen = open<ui::popup::Research>(kAcademySite, ButtonData::RESEARCH);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(e2e.runUntil([&] { return !screen->list().rows().empty(); }));
    screen->showList({{"Researchable", {{{"RType", 1}}, {{"RType", 77}}, {{"RType", 2}, {"ECode", -1}}}}});
    ASSERT_EQ(screen->list().rows().size(), 2u);
    EXPECT_EQ(screen->list().rows()[1].content.id, 2);
    EXPECT_TRUE(screen->list().rows()[1].content.locked);
    EXPECT_TRUE(isError(screen->list().rows()[1].title.get()));
    screen->showList({{"ECode", 0}});
    EXPECT_TRUE(screen->list().rows().empty()) << "a reply without a list shows none";

    // The palace below Siegecraft's level: the server refuses the quote.
    onServer([](json& user) { user["Buildings"][0]["MainLv"] = 4; });
    screen->showList({{"Researchable", {{{"RType", 6}}}}});
    screen->tapRow(0);
    ui::popup::ResearchUpgrade& dialog = *dialogs.research;
    ASSERT_TRUE(quoted(dialog));
    EXPECT_TRUE(isError(dialog.conditionLabel()));
    EXPECT_TRUE(dialog.actionButton()->getDisabled());
    dialog.close();
    e2e.loop().advance(300);

    // A tap on the action before the quote has come: each reply reaches its own request.
    screen->showList({{"Researchable", {{{"RType", 1}}}}});
    e2e.holdReply("GetResourceRsch");
    screen->tapRow(0);
    ASSERT_TRUE(waitFor("GetResourceRsch", 2));
    e2e.loop().advance(300);  // the fade-in
    EXPECT_FALSE(dialog.actionButton()->getDisabled());
    tapOn(dialog.actionButton());
    ASSERT_TRUE(waitFor("Research"));
    ASSERT_TRUE(e2e.runUntil([&] { return !dialog.activity(); }));
    EXPECT_EQ(client.masterData.User["ResearchLv"][1], 2) << "Agriculture raised from level 1";
    e2e.releaseReplies();
    e2e.loop().advance(300);
    EXPECT_FALSE(dialog.activity());
}

TEST_F(ResearchScreens, TrainingListLocksAndItsDialog) {
    // Training 0 at level 1 needs the training ground at level 2 next, above the first site's level 1,
    // though a second one stands at level 3; training 1's next level needs level 1.
    build(9, 14, 3);
    onServer([](json& user) { user["TrainingLv"] = {1, 0, 0, 3}; });
    auto* screen = open<ui::popup::TrainingList>(kTrainingGroundSite, ButtonData::TRAIN);
    ASSERT_NE(screen, nullptr);
    const auto& rows = screen->list().rows();
    ASSERT_EQ(rows.size(), 4u);
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row.content.id);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(rows[0].content.locked);
    EXPECT_FALSE(rows[1].content.locked) << "the palace requirement never locks";
    EXPECT_FALSE(rows[3].content.locked) << "no next level";

    // Without any training ground, nothing is locked.
    onServer([](json& user) {
        user["Buildings"][kTrainingGroundSite] = {{"Type", 0}, {"MainLv", 0}, {"Img", 0}};
        user["Buildings"][9] = {{"Type", 0}, {"MainLv", 0}, {"Img", 0}};
    });
    ui::Town::find(e2e.loop().scenes())
        ->updateBuilding(cls::utils::jsonArray(client.masterData.User, "Buildings"));
    reenter<ui::popup::TrainingList>([&] { client.myLink.goTrainingList(); });
    EXPECT_FALSE(screen->list().rows()[0].content.locked);

    // Training 0's fourth level asks for ore, counted in the unit word; the effect is a hundredfold.
    onServer([](json& user) { user["TrainingLv"] = {3}; });
    reenter<ui::popup::TrainingList>([&] { client.myLink.goTrainingList(); });
    screen->tapRow(0);
    ui::popup::TrainingListUpgrade& dialog = *dialogs.training;
    ASSERT_TRUE(dialog.activity());
    ASSERT_TRUE(quoted(dialog));
    EXPECT_EQ(logOf("GetResourceTrain").back().values, std::vector<std::string>{"0"});
    EXPECT_EQ(dialog.conditionLabel()->text(), "Iron Ore(2pcs)");
    EXPECT_EQ(dialog.effectLabel()->text(), "Shield Drill: +20%");
    EXPECT_EQ(dialog.actionButton()->getLabel(), "Train");
    tapOn(dialog.actionButton());
    ASSERT_TRUE(waitFor("Training"));
    ASSERT_TRUE(e2e.runUntil([&] { return !dialog.activity(); }));
    EXPECT_EQ(screen->list().rows()[0].title->text(), "Lv.4 Shield Drill");

    // At the last level the dialog shows it and quotes nothing.
    const std::size_t quotes = logOf("GetResourceTrain").size();
    screen->tapRow(0);
    ASSERT_TRUE(dialog.activity());
    EXPECT_TRUE(dialog.actionButton()->getDisabled());
    EXPECT_EQ(dialog.titleLabel()->text(), "Shield Drill Lv.4");
    e2e.loop().advance(300);
    EXPECT_EQ(logOf("GetResourceTrain").size(), quotes);
}

TEST_F(ResearchScreens, SpecializationTreeRaisesNodesAndResets) {
    auto* tree = open<ui::popup::Specialization>(kAcademySite, ButtonData::RESEARCH_TOWN);
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(waitFor("GetInventoryPage"));
    EXPECT_EQ(logOf("GetInventoryPage").back().values, (std::vector<std::string>{"1", "0"}));
    EXPECT_TRUE(tree->connectors().empty());
    EXPECT_TRUE(tree->resetButton()->getDisabled());
    EXPECT_LT(tree->nodeIcon(3)->alpha(), 1);

    // The first tap on node 3 only selects it; the second opens the dialog.
    tree->tapNode(3);
    EXPECT_FALSE(dialogs.research->activity());
    EXPECT_NE(tree->note()->text().find("Field Craft"), std::string::npos);
    tree->tapNode(3);
    ui::popup::ResearchUpgrade& dialog = *dialogs.research;
    ASSERT_TRUE(dialog.activity());
    ASSERT_TRUE(quoted(dialog));
    EXPECT_EQ(dialog.actionButton()->getLabel(), "Specialize");
    EXPECT_FALSE(dialog.actionButton()->getDisabled());
    tapOn(dialog.actionButton());
    ASSERT_TRUE(waitFor("Research"));
    EXPECT_EQ(logOf("Research").back().values, std::vector<std::string>{"102"});
    ASSERT_TRUE(e2e.runUntil([&] { return tree->nodeLevels()[3] == 1; }));
    EXPECT_FALSE(tree->resetButton()->getDisabled());

    // Node 4 shares node 3's tier: the dialog forbids it whatever the quote says.
    tree->tapNode(4);
    tree->tapNode(4);
    ASSERT_TRUE(quoted(dialog));
    EXPECT_TRUE(dialog.actionButton()->getDisabled());
    dialog.close();
    e2e.loop().advance(300);

    // Node 7 below it: the path 3 -> 7 draws its connector.
    tree->tapNode(7);
    tree->tapNode(7);
    ASSERT_TRUE(quoted(dialog));
    EXPECT_EQ(dialog.conditionLabel()->text(), "Academy(Lv.1),Field Craft(Lv.1) or Drill Mastery(Lv.1)");
    tapOn(dialog.actionButton());
    ASSERT_TRUE(e2e.runUntil([&] { return tree->nodeLevels()[7] == 1; }));
    ASSERT_EQ(tree->connectors().size(), 1u);
    screenshot("specialization");

    // Without a reset scroll the reset cannot be confirmed.
    tapOn(tree->resetButton());
    ASSERT_NE(tree->resetDialog(), nullptr);
    EXPECT_TRUE(tree->resetDialog()->btn(1)->getDisabled());
    tree->resetDialog()->close();
    e2e.loop().advance(300);

    giveItems(ui::popup::Specialization::kResetItem, 2);
    reenter<ui::popup::Specialization>([&] { client.myLink.goSpecialization(); });
    ASSERT_TRUE(e2e.runUntil([&] { return tree->resetSpecialCount() == 2; }));
    tapOn(tree->resetButton());
    ASSERT_NE(tree->resetDialog(), nullptr);
    EXPECT_FALSE(tree->resetDialog()->btn(1)->getDisabled());
    tapOn(tree->resetDialog()->btn(1));
    ASSERT_TRUE(waitFor("ResetSpecial"));
    ASSERT_TRUE(e2e.runUntil([&] { return tree->nodeLevels()[3] == 0; }));
    EXPECT_TRUE(tree->connectors().empty());
    EXPECT_TRUE(tree->resetButton()->getDisabled());
    ASSERT_TRUE(e2e.runUntil([&] { return tree->resetSpecialCount() == 1; }));

    // The last scroll gone on the server before the reset: the refusal is shown and the levels stay.
    tree->tapNode(3);
    tree->tapNode(3);
    ASSERT_TRUE(quoted(dialog));
    tapOn(dialog.actionButton());
    ASSERT_TRUE(e2e.runUntil([&] { return tree->nodeLevels()[3] == 1; }));
    e2e.server().withWorld([&](standin::World& world) {
        standin::army::Inventory(*world.state.characterByName(1, kName))
            .takeItem(ui::popup::Specialization::kResetItem, 1);
        return 0;
    });
    tapOn(tree->resetButton());
    tapOn(tree->resetDialog()->btn(1));
    ASSERT_TRUE(waitFor("ResetSpecial", 2));
    ASSERT_TRUE(e2e.runUntil([&] { return !hud.alerts.empty(); }));
    EXPECT_EQ(hud.alerts.back(), client.text.getErrorMsg(-5014));
    EXPECT_EQ(tree->nodeLevels()[3], 1);
}

}  // namespace
