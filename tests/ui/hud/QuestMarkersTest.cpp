// Quest markers and the target positions they aim at, over a recording town and the live HUD.

#include "ui/control/ObjectPos.hpp"
#include "ui/control/QuestHelper.hpp"
#include "ui/hud/HudFixture.hpp"

namespace {

using hudtest::json;
using hudtest::userRecord;
using ui::control::QuestHelper;
using Kind = QuestHelper::MarkKind;
using B = libs::enum_::ButtonData;
namespace BT = libs::enum_::BuildingType;

// Quest ids that a test hands to withQuests; what each one marks follows from its type, so the
// upgrade and logging quests both lead to the sawmill but to different menu buttons.
constexpr int kUpgradeSawmill = 200013;  // type 0: the sawmill to level 1
constexpr int kLogging = 200016;         // type 70: logging at the sawmill
constexpr int kSawmillToThree = 200017;  // type 0: the sawmill to level 3, from town level 5
constexpr int kRegionQuest = 200014;     // type 30: the region map
constexpr int kRecruiting = 200019;      // type 60: troop type 1

// A mark is a lookup key of kind plus name. For a building the name is its type number as text, so
// two quests on one building give the same key and meet in one marker.
const QuestHelper::Mark kSawmill{Kind::Building, "201"};
const QuestHelper::Mark kUpgradeButton{Kind::Menu, "upgradeBtn"};
const QuestHelper::Mark kLogButton{Kind::Menu, "logBtn"};

// Quest progress with each quest's completion flag.
json withQuests(json user, const std::vector<std::pair<int, bool>>& quests) {
    // The two arrays run in parallel: the flag at index i belongs to the quest at index i.
    // {{200013, false}, {200016, true}} gives two value records and Completed = [false, true], so
    // both must grow together in the loop.
    json values = json::array(), completed = json::array();
    for (const auto& [id, done] : quests) {
        values.push_back({{"Id", id}, {"Obj", 1}, {"V1", 0}, {"V2", 0}, {"V3", 0}});
        completed.push_back(done);
    }
    // Replaces whatever progress the record had, so a test sees exactly the quests it lists.
    user["QProgress"] = {{"QValues", values}, {"Completed", completed}};
    return user;
}

// The hooks answer from the members below at the moment they are called. A test therefore changes
// the town by assigning a member, and the HUD notices at its next record, rebuild or position
// query, not at the assignment.
struct QuestMarkersTest : hudtest::HudFixture {
    std::shared_ptr<platform::Group> town = platform::Group::create();
    // Each site is id, type, x, y, width and height. The order matters: site 1 is the first empty
    // one, and buildSawmill takes site 2, so an empty site remains in front of the sawmill.
    std::vector<TownSiteArea> sites{{0, BT::Palace, 100, 100, 200, 150},
                                    {1, BT::None, 400, 300, 100, 80},
                                    {2, BT::None, 700, 300, 100, 80}};
    // Empty means that no building is selected. The menu's own content is set separately through
    // menu().show, so a test that opens a building's menu sets both.
    std::optional<int> selected;
    bool townShown = true;

    QuestMarkersTest() {
        // The group has to be on the stage, since building markers become its children and are
        // only displayed through it.
        loop.stage().root().insert(town);
        client.hooks.townExists = [this] { return townShown; };
        client.hooks.townSites = [this] { return sites; };
        client.hooks.townMapGroup = [this] { return town; };
        client.hooks.townSelectedType = [this] { return selected; };
    }
    // Both helpers go through the live HUD on each call, so the tests use them only after enter().
    QuestHelper& markers() { return main.hud().questHelper(); }
    ui::control::ObjectPos& positions() { return main.hud().objectPos(); }
    // Changes the site list alone and tells nobody. Called before enter(), the first markers
    // already see the sawmill.
    void buildSawmill() { sites[2].type = BT::Sawmill; }
    static platform::Point at(const platform::DisplayObject& sprite) { return {sprite.x(), sprite.y()}; }
};

// Two quests name four targets, but the sawmill is common to both, which leaves three markers. The
// building marker may go only when the last quest naming it is done.
TEST_F(QuestMarkersTest, TwoQuestsOnOneBuildingShareOneMarkerUntilBothAreDone) {
    buildSawmill();
    enter(withQuests(userRecord(1), {{kUpgradeSawmill, false}, {kLogging, false}}));
    ASSERT_NE(markers().markerOf(kSawmill), nullptr);
    // Holds a share of the marker, because the last step asks it whether it was removed. With a
    // bare pointer the object could be gone by then.
    const auto kept = markers().markerOf(kSawmill)->shared_from_this();
    const auto* shared = kept.get();
    EXPECT_EQ(markers().markerCount(), 3u) << "the sawmill, the upgrade and the logging buttons";
    EXPECT_EQ(shared->parent(), town.get()) << "building markers pan and zoom with the town";
    // Site 2 starts at (700, 300), so the marker of a standing building lands at (585, 215) in the
    // town's coordinates.
    EXPECT_EQ(hudtest::xy(at(*shared)), hudtest::xy(platform::Point{700 - 115, 300 - 85}));
    EXPECT_TRUE(shared->isVisible());

    // The upgrade quest still names the sawmill, so only the log button loses its marker. The
    // check compares pointers because a marker made anew would also be non-null.
    client.masterData.update(withQuests(userRecord(1), {{kUpgradeSawmill, false}, {kLogging, true}}));
    EXPECT_EQ(markers().markerOf(kSawmill), shared) << "kept, its animation runs on";
    EXPECT_EQ(markers().markerOf(kLogButton), nullptr);

    client.masterData.update(withQuests(userRecord(1), {{kUpgradeSawmill, true}, {kLogging, true}}));
    EXPECT_EQ(markers().markerCount(), 0u);
    EXPECT_TRUE(kept->isRemoved());
}

TEST_F(QuestMarkersTest, TheMarkerSheetIsDecodedWithTheFirstMarkerNotWhenTheClientStarts) {
    // Has to be asked before enter(), which creates the first marker and with it loads the sheet.
    EXPECT_FALSE(client.sheetCache.isLoaded("tutoef")) << "nothing decoded before the first frame";
    buildSawmill();
    enter(withQuests(userRecord(1), {{kUpgradeSawmill, false}}));
    ASSERT_NE(markers().markerOf(kSawmill), nullptr);
    EXPECT_TRUE(client.sheetCache.isLoaded("tutoef"));
}

TEST_F(QuestMarkersTest, AnUnbuiltBuildingIsMarkedOnTheFirstEmptySiteWhenTheLevelAllows) {
    // No buildSawmill here, so the logging quest aims at a building the town lacks and the search
    // falls back to site 1. The expected marker position works out to (285, 210).
    enter(withQuests(userRecord(1), {{kLogging, false}}));
    const platform::Sprite* marker = markers().markerOf(kSawmill);
    ASSERT_NE(marker, nullptr);
    // Site 1's centre less 30, then the empty-site offset.
    EXPECT_EQ(hudtest::xy(at(*marker)),
              hudtest::xy(platform::Point{400 + 50 - 30 - 135, 300 + 40 - 30 - 100}));

    // At level 0 the sawmill has no target position, so its marker goes. The log button's mark
    // does not depend on a building and stays.
    client.masterData.update(withQuests(userRecord(0), {{kLogging, false}}));
    EXPECT_EQ(markers().markerOf(kSawmill), nullptr) << "the sawmill needs town level 1";
    EXPECT_NE(markers().markerOf(kLogButton), nullptr);
}

TEST_F(QuestMarkersTest, AQuestTheValidatorRejectsGetsNoMarkerAtAll) {
    buildSawmill();
    // The record is one level short of what the quest needs. Rejection keeps the quest out of the
    // open list as well, so neither its building nor its button is marked.
    enter(withQuests(userRecord(4), {{kSawmillToThree, false}}));
    EXPECT_EQ(markers().markerCount(), 0u);
    EXPECT_TRUE(markers().qNotCompleted().empty());
    // The same quest at level 5 passes, which shows that the level alone held it back.
    client.masterData.update(withQuests(userRecord(5), {{kSawmillToThree, false}}));
    EXPECT_NE(markers().markerOf(kSawmill), nullptr);
    EXPECT_NE(markers().markerOf(kUpgradeButton), nullptr);
}

TEST_F(QuestMarkersTest, TheUpgradeButtonIsMarkedOnlyForABuildingAnUpgradeQuestNames) {
    buildSawmill();
    enter(withQuests(userRecord(1), {{kUpgradeSawmill, false}}));
    // Set before the menu is shown, because the marker is placed according to the selected
    // building while the menu's buttons slide in.
    selected = BT::Sawmill;
    menu().show(BT::Sawmill);
    loop.advance(1000);  // the last button's slide-in places the markers again
    const platform::Sprite* marker = markers().markerOf(kUpgradeButton);
    ASSERT_NE(marker, nullptr);
    const platform::Point button = positions().getMenu("upgradeBtn");
    // (0, 0) is the answer for a button without a position. Without this guard the next comparison
    // could pass on a button that was not found.
    ASSERT_NE(hudtest::xy(button), hudtest::xy(platform::Point{0, 0}));
    EXPECT_EQ(hudtest::xy(at(*marker)), hudtest::xy(platform::Point{button.x - 90, button.y - 20}));
    EXPECT_TRUE(marker->isVisible());

    // The palace is not named by the upgrade quest. The marker object survives, since the quest is
    // still open, but it is parked at (0, 0) and hidden, so the pointer taken above can still be
    // used.
    selected = BT::Palace;
    menu().show(BT::Palace);
    loop.advance(1000);
    EXPECT_EQ(hudtest::xy(at(*marker)), hudtest::xy(platform::Point{0, 0}));
    EXPECT_FALSE(marker->isVisible());
}

TEST_F(QuestMarkersTest, AMapButtonMarkerHidesWhileTheButtonIsHidden) {
    enter(withQuests(userRecord(1), {{kRegionQuest, false}}));  // the region button opens at 2
    const QuestHelper::Mark region{Kind::Menu, "region"};
    // The marker exists as soon as the quest is open; only its visibility depends on the button.
    ASSERT_NE(markers().markerOf(region), nullptr);
    EXPECT_FALSE(markers().markerOf(region)->isVisible());
    client.masterData.update(withQuests(userRecord(2), {{kRegionQuest, false}}));
    markers().rebuild();  // the store places the markers before it opens the map buttons
    const platform::Point button = positions().getMenu("region");
    // The offset from the button's point is (-82, -22) here, while the upgrade button's marker
    // uses (-90, -20), so offsets belong to the individual target.
    EXPECT_EQ(hudtest::xy(at(*markers().markerOf(region))),
              hudtest::xy(platform::Point{button.x - 82, button.y - 22}));
    EXPECT_TRUE(markers().markerOf(region)->isVisible());
}

TEST_F(QuestMarkersTest, WithoutTheTownThereAreNoBuildingMarkers) {
    buildSawmill();
    enter(withQuests(userRecord(1), {{kLogging, false}}));
    ASSERT_NE(markers().markerOf(kSawmill), nullptr);
    // The flag has to change before the hook runs, as the reset asks whether a town exists. Menu
    // marks need no town and survive.
    townShown = false;
    client.hooks.questHelperReset();  // the world map is entered
    EXPECT_EQ(markers().markerOf(kSawmill), nullptr);
    EXPECT_NE(markers().markerOf(kLogButton), nullptr);

    townShown = true;
    town->removeSelf();  // the town map of the last visit went with its markers
    // The hook returns the member, so assigning it is enough to hand out the new group. It must be
    // in place before questHelperNew, or the marker would join the removed one.
    town = platform::Group::create();
    loop.stage().root().insert(town);
    client.hooks.questHelperNew();
    ASSERT_NE(markers().markerOf(kSawmill), nullptr);
    EXPECT_EQ(markers().markerOf(kSawmill)->parent(), town.get());
}

TEST_F(QuestMarkersTest, CoveredMarkersStayHiddenUntilUncoveredOrAMapIsEntered) {
    buildSawmill();
    enter(withQuests(userRecord(1), {{kLogging, false}, {kRegionQuest, false}}));
    // Both pointers are used across the record update below, which works because a marker is kept
    // while its quest stays open.
    const platform::Sprite* sawmill = markers().markerOf(kSawmill);
    const platform::Sprite* region = markers().markerOf({Kind::Menu, "region"});
    client.hooks.questHelperVisible(false);  // a battle opens
    EXPECT_FALSE(sawmill->isVisible());
    client.masterData.update(withQuests(userRecord(1), {{kLogging, false}, {kRegionQuest, false}}));
    EXPECT_FALSE(sawmill->isVisible()) << "a record during the battle does not show them over it";
    // Uncovering does not simply show everything: a marker appears only if its target can be seen
    // too, and the region button is still gated at level 1.
    client.hooks.questHelperVisible(true);
    EXPECT_TRUE(sawmill->isVisible());
    EXPECT_FALSE(region->isVisible()) << "its button is still hidden";

    // Entering a map lifts the cover without a matching questHelperVisible(true). The marker is
    // looked up again, so the check holds whether or not the reset replaced it.
    client.hooks.questHelperVisible(false);
    client.hooks.questHelperReset();
    EXPECT_TRUE(markers().markerOf(kSawmill)->isVisible());
}

TEST_F(QuestMarkersTest, ListScreensAskWhichRowAnOpenQuestWants) {
    enter(withQuests(userRecord(1), {{kUpgradeSawmill, false}, {kRecruiting, false}, {kLogging, true}}));
    // The id means a building type for "build" and a troop type for "milrec". The upgrade quest
    // wants the sawmill and the recruiting quest troop type 1; the other rows match no open quest
    // and must answer false.
    const struct {
        const char* kind;
        int id;
        bool wanted;
    } cases[] = {{"build", BT::Sawmill, true}, {"build", BT::Quarry, false}, {"milrec", 1, true},
                 {"milrec", 2, false},         {"research", 1, false},       {"training", 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(client.hooks.questHelperCheck(c.kind, c.id), c.wanted) << c.kind << c.id;
    const auto sparkle = client.hooks.questHelperEffect(200, 0);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->x(), 200);
}

TEST_F(QuestMarkersTest, ARecruitingMarkerFollowsItsRegisteredButtonInItsScene) {
    enter(withQuests(userRecord(1), {{kRecruiting, false}}));
    const QuestHelper::Mark recruiting{Kind::SpecialBtn, "recruitingBtn"};
    EXPECT_FALSE(markers().markerOf(recruiting)->isVisible()) << "no screen registered it";
    // The button spans (300, 200) to (400, 240), so its centre is (350, 220). The expected marker
    // at (360, 197) lies 10 to the right of that and 23 above it.
    auto button = platform::Shape::rect(0, 0, 100, 40);
    button->setPosition(300, 200);
    loop.stage().root().insert(button);
    positions().setSpecialBtn("recruitingBtn", button);
    // The marker was made before the button was registered, so it is placed again here.
    markers().rebuild();
    EXPECT_EQ(hudtest::xy(at(*markers().markerOf(recruiting))), hudtest::xy(platform::Point{360, 197}));
    EXPECT_TRUE(markers().markerOf(recruiting)->isVisible());
}

// Target positions.

TEST_F(QuestMarkersTest, HudAndMenuPointsByName) {
    enter(userRecord(1));
    const platform::Rect quest = hud().btnQuest().contentBounds();
    EXPECT_EQ(hudtest::xy(positions().getMenu("questBtn")),
              hudtest::xy(platform::Point{quest.x + quest.width / 2, quest.y + quest.height / 2}));
    EXPECT_EQ(hudtest::xy(positions().getMenu("ResBtn")), hudtest::xy(platform::Point{480, 30}));
    // Hidden, absent from the current menu and unknown all give the same (0, 0), so a caller
    // cannot tell these cases apart by the point.
    EXPECT_EQ(hudtest::xy(positions().getMenu("region")), hudtest::xy(platform::Point{0, 0}))
        << "hidden below its feature level";
    EXPECT_EQ(hudtest::xy(positions().getMenu("patrolBtn")), hudtest::xy(platform::Point{0, 0}))
        << "not in the current set";
    EXPECT_EQ(hudtest::xy(positions().getMenu("no such name")), hudtest::xy(platform::Point{0, 0}));

    // A button's x counts from its row, and the row's from the menu, so both are added; the height
    // uses the menu's y and the button's own half height.
    const auto& row = *menu().currentMenu();
    const auto& hero = *row.button[3];
    const double heroX = row.row->x() + hero.x() + hero.width() / 2, heroY = menu().y() + hero.height() / 2;
    EXPECT_EQ(hudtest::xy(positions().getMenu("hero")), hudtest::xy(platform::Point{heroX, heroY}));
    // "hero" and "heroBtn" name the same button, but the second point is shifted by (-10, +30), so
    // the names are not interchangeable.
    EXPECT_EQ(hudtest::xy(positions().getMenu("heroBtn")),
              hudtest::xy(platform::Point{heroX - 10, heroY + 30}));
    const auto& shop = *row.button[2];
    EXPECT_EQ(hudtest::xy(positions().getMenu("shop")),
              hudtest::xy(platform::Point{row.row->x() + shop.x() + shop.width() / 2,
                                          menu().y() + shop.height() / 2}));

    // Level 3 is past the region button's gate at 2, so the name that gave (0, 0) above now gives
    // a point, shifted by (-5, -30) from the button's centre.
    client.masterData.update(userRecord(3));
    const platform::Rect region = hud().btnRegion().contentBounds();
    EXPECT_EQ(
        hudtest::xy(positions().getMenu("region")),
        hudtest::xy(platform::Point{region.x + region.width / 2 - 5, region.y + region.height / 2 - 30}));
}

TEST_F(QuestMarkersTest, AFadedMenuButtonHasNoPoint) {
    enter(userRecord(1));
    menu().show(BT::Palace);
    loop.advance(1000);
    // The same name had no point while the main menu was shown; the palace's set contains it. The
    // gateway button is in reach too but faded out, and alpha 0 counts as hidden.
    EXPECT_NE(hudtest::xy(positions().getMenu("patrolBtn")), hudtest::xy(platform::Point{0, 0}));
    EXPECT_EQ(hudtest::xy(positions().getMenu("gatewayBtn")), hudtest::xy(platform::Point{0, 0}))
        << "gated at alpha 0";
}

TEST_F(QuestMarkersTest, TheReligionButtonIsTheOneOfThePlayersRace) {
    json user = userRecord(4);
    // The race has to be in the record before the temple menu is built, because it decides which
    // button the name "religionBtn" resolves to.
    user["RaceId"] = 2;
    enter(user);
    menu().show(BT::Temple);
    loop.advance(1000);
    const platform::Point point = positions().getMenu("religionBtn");
    ASSERT_NE(hudtest::xy(point), hudtest::xy(platform::Point{0, 0}));
    const auto& buttons = menu().currentMenu()->button;
    const auto religion =
        std::find_if(buttons.begin(), buttons.end(), [](const auto& b) { return b->id() == 61; });
    ASSERT_NE(religion, buttons.end());
    EXPECT_EQ(point.x, menu().currentMenu()->row->x() + (*religion)->x() + (*religion)->width() / 2);
}

TEST_F(QuestMarkersTest, BuildingPoints) {
    enter(userRecord(1));
    // Works after enter() as well, since getBuilding asks for the sites at each call.
    buildSawmill();
    using Point = platform::Point;
    // A missing point and (0, 0) are different answers here: nullopt means there is nowhere to
    // aim, as below the building's level. For an empty site the point is its centre less 30, (400
    // + 50 - 30, 300 + 40 - 30) = (420, 310), while a standing building gives its plain corner.
    const struct {
        const char* what;
        std::optional<int> type;
        int level;
        std::optional<Point> point;
        bool emptySite;
    } cases[] = {
        {"no type", std::nullopt, 1, Point{570, 560}, false},
        {"a building the town has", BT::Sawmill, 1, Point{700, 300}, false},
        {"a building not built", BT::Quarry, 1, Point{420, 310}, true},
        {"an empty site", BT::None, 1, Point{420, 310}, true},
        {"below the building's level", BT::Quarry, 0, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        client.masterData.update(userRecord(c.level));
        const auto answer = positions().getBuilding(c.type);
        EXPECT_EQ(hudtest::xy(answer.point), hudtest::xy(c.point));
        EXPECT_EQ(answer.emptySite, c.emptySite);
    }
    // Fills the last two free sites, the palace being on site 0, so a search for an empty one
    // finds nothing.
    sites[1].type = BT::Warehouse;
    sites[2].type = BT::Warehouse;
    EXPECT_FALSE(positions().getBuilding(BT::None).point) << "no empty site";
    // The missing town is answered first: the record is at level 0 and no sawmill is left by now,
    // yet the answer is (0, 0) and not an empty point.
    townShown = false;
    EXPECT_EQ(hudtest::xy(positions().getBuilding(BT::Sawmill).point), hudtest::xy(Point{0, 0}));
}

TEST_F(QuestMarkersTest, SpecialButtonsBelongToTheSceneTheyWereRegisteredIn) {
    std::string scene = "ui.popup.HerosList";
    // Captures the variable by reference, so assigning `scene` later acts as a scene change.
    client.hooks.currentSceneName = [&] { return scene; };
    auto tab = platform::Shape::rect(0, 0, 80, 40);
    loop.stage().root().insert(tab);
    positions().setSpecialBtn("inventoryTab", tab, platform::Point{5, 6});
    ASSERT_TRUE(positions().getSpecialBtn("inventoryTab"));
    EXPECT_EQ(hudtest::xy(positions().getSpecialBtn("inventoryTab")->offset),
              hudtest::xy(platform::Point{5, 6}));
    scene = "ui.popup.HeroItem";
    EXPECT_FALSE(positions().getSpecialBtn("inventoryTab")) << "registered in another scene";
    // Back in the registering scene, so that only the removal from the display can explain the
    // next empty answer.
    scene = "ui.popup.HerosList";
    tab->removeSelf();
    EXPECT_FALSE(positions().getSpecialBtn("inventoryTab")) << "no longer on the display";

    auto button = platform::Shape::rect(0, 0, 80, 40);
    loop.stage().root().insert(button);
    positions().setSpecialBtn("recruitingBtn", button);
    // Registering null withdraws the earlier button, although that button is still on the stage.
    positions().setSpecialBtn("recruitingBtn", nullptr);
    EXPECT_FALSE(positions().getSpecialBtn("recruitingBtn"));
}

}  // namespace
