// The battle screen over a stored record: the field, the names, both armies at their formation points, the
// bar, the skip and the confirm that leaves by the kind of battle; and the leave routing by kind and result.
#include <gtest/gtest.h>

#include "Client.hpp"
#include "libs/enum/BattleType.hpp"
#include "platform/loop/EventLoop.hpp"
#include "support/TestClient.hpp"
#include "ui/Scenes.hpp"
#include "ui/battle/BattleFixture.hpp"
#include "ui/popup/Battle.hpp"
#include "ui/popup/BattleLeave.hpp"

namespace {

using namespace battletest;
using ui::popup::BattleLeave;
namespace BattleType = libs::enum_::BattleType;

TEST(BattleLeaveRoute, EveryKindAndResultGoesWhereItsBattleBelongs) {
    struct Row {
        int type;
        int result;
        int currentMap;
        BattleLeave next;
    };
    // The expansion, arena and BWAR kinds go back to their own screens whatever the result or map.
    // The two challenge kinds reach their lists on result 2 alone and lead to the town otherwise,
    // even from map 2.
    const std::vector<Row> rows{
        {BattleType::EXPATION, 2, 2, BattleLeave::Expansion},
        {BattleType::EXPATION, 1, 3, BattleLeave::Expansion},
        {BattleType::CHALLENGE, 2, 1, BattleLeave::GatewayList},
        {BattleType::CHALLENGE, 0, 1, BattleLeave::Town},
        {BattleType::CHALLENGE, 1, 2, BattleLeave::Town},
        {BattleType::HARDCORECHALLENGE, 2, 1, BattleLeave::HardcoreGatewayList},
        {BattleType::HARDCORECHALLENGE, 1, 1, BattleLeave::Town},
        {BattleType::ARENA, 2, 1, BattleLeave::Arena},
        {BattleType::ARENA, 1, 2, BattleLeave::Arena},
        {BattleType::BWAR, 0, 1, BattleLeave::BWar},
        {BattleType::BWAR, 2, 3, BattleLeave::BWar},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ui::popup::battleLeaveRoute(row.type, row.result, row.currentMap), row.next)
            << "type " << row.type << " result " << row.result;
    // The other kinds, and the undefined kind 0, ignore the result and follow the map the player
    // was on: 1 town, 2 region, 3 world.
    for (int type : {BattleType::NPC, BattleType::PC, 0})
        for (int result : {2, 0, 1}) {
            EXPECT_EQ(ui::popup::battleLeaveRoute(type, result, 1), BattleLeave::Town);
            EXPECT_EQ(ui::popup::battleLeaveRoute(type, result, 2), BattleLeave::Region);
            EXPECT_EQ(ui::popup::battleLeaveRoute(type, result, 3), BattleLeave::World);
        }
}

struct BattleScreenTest : ::testing::Test {
    testsupport::TestClient t;
    // Refers into t, so it has to be declared after it.
    Client& client = t.client();

    void SetUp() override {
        // The scenes must be registered before a test calls goBattle() or goTown().
        ui::registerScenes(client);
        client.masterData.update(json{{"Id", 1}, {"Name", "Ann"}, {"RaceId", 0}, {"Lv", 5}});
    }
    ui::popup::BattleScreen& open(const json& battle) {
        // The record is stored before the scene change because the battle screen is built from it.
        client.var.battleData.data = battle;
        client.myLink.goBattle();
        // Long enough for the screen to slide in and for both armies to be placed over several
        // frames, so the caller finds all units and the bar.
        t.loop().advance(500);
        auto* scene = ui::popup::Battle::live(t.loop().scenes());
        EXPECT_NE(scene, nullptr);
        // The screen belongs to the battle scene; the reference is good only while that scene is
        // alive.
        return *scene->screen();
    }
    void tap(const platform::DisplayObject& object) {
        const platform::Rect box = object.contentBounds();
        // The touch goes to the middle of the object's bounds in content coordinates. Began and
        // Ended share the id and the point, which makes it a tap and not a drag, and the 50 ms let
        // the loop deliver both.
        const double x = box.x + box.width / 2, y = box.y + box.height / 2;
        t.loop().postTouch(platform::TouchPhase::Began, 1, x, y);
        t.loop().postTouch(platform::TouchPhase::Ended, 1, x, y);
        t.loop().advance(50);
    }
};

TEST_F(BattleScreenTest, BothArmiesStandAtTheirPointsTheLeftOneMirroredWithTouchCirclesOverTheDrawings) {
    ui::popup::BattleScreen& screen = open(record({{.damage = {{1, 1, 1}}}}));
    for (BattleSide side : {BattleSide::Left, BattleSide::Right})
        for (int slot = 1; slot <= 9; ++slot) {
            SCOPED_TRACE(std::to_string(static_cast<int>(side)) + "/" + std::to_string(slot));
            const platform::Group* unit = screen.unitGroup(side, slot);
            ASSERT_NE(unit, nullptr);
            const platform::Point at = ui::popup::formationPoint(side, slot);
            EXPECT_EQ(unit->x(), at.x);
            EXPECT_EQ(unit->y(), at.y);
            EXPECT_EQ(unit->xScale(), side == BattleSide::Left ? -1 : 1);
            const platform::Rect circle = screen.touchCircle(side, slot)->contentBounds();
            // The circle sits 190 to the side of the unit's point and 210 below it, where the
            // drawing is. On the left the offset changes sign with the mirroring: a point at x =
            // 500 puts the centre at 310, on the right at 690.
            EXPECT_DOUBLE_EQ(circle.x + circle.width / 2, at.x + (side == BattleSide::Left ? -190 : 190));
            EXPECT_DOUBLE_EQ(circle.y + circle.height / 2, at.y + 210);
        }
    EXPECT_EQ(screen.lbTurn().text(), "7/7");
    EXPECT_EQ(screen.heroUI(BattleSide::Left).lbName().text(), "Aldo");
    // With NpcId 1 in the record, the right panel does not use the record's own hero name, "NPC
    // 1".
    EXPECT_EQ(screen.heroUI(BattleSide::Right).lbName().text(), "Bandit") << "the NPC's name from the data";
    EXPECT_EQ(screen.heroUI(BattleSide::Left).lbLeadership().text(), "1300/1300");
    EXPECT_EQ(screen.heroUI(BattleSide::Left).lbStatus().text(), "Attack 10  Defence 8");
}

// What the screen asks workers to decode when the battle comes: each army's unit sheet once, none for an
// empty slot or a type without a sheet, and the effect sheet; the battle ground picked then is the one it
// shows.
TEST_F(BattleScreenTest, TheBattleAsksForItsSheetsOnceEachAndShowsTheGroundPickedWhenItCame) {
    json battle = record({});
    // Sheets are listed by first appearance, left army first: 12 and 1, then 121 from the right.
    // The repeats of 12 and 1, the zeros and the unknown 999 add nothing.
    battle["MType"] = {{12, 0, 1, 12, 0, 0, 0, 0, 0}, {1, 999, 121, 0, 0, 0, 0, 0, 12}};
    EXPECT_EQ(ui::popup::BattleScreen::openingSheets(libs::model::BattleRecord(battle)),
              (std::vector<std::string>{"m12", "m1", "m121", "effect"}));
    // A record without units still needs the effect sheet.
    EXPECT_EQ(ui::popup::BattleScreen::openingSheets(libs::model::BattleRecord(json::object())),
              std::vector<std::string>{"effect"});

    client.var.battleData.data = battle;
    // Works on the stored record, so battleData.data has to be set first. It also picks the ground
    // and leaves its path in battleData.ground.
    ui::popup::BattleScreen::prefetch(client);
    const std::string ground = client.var.battleData.ground;
    EXPECT_TRUE(ground.starts_with("res/img/war/bm")) << ground;
    // open() writes the record again but leaves the ground alone, so the screen must show the one
    // already decoded and not pick another.
    EXPECT_EQ(open(battle).background(), ground);
}

// The pictures and sheets decoded from a battle's reply are let go when another screen comes instead, and
// taken by the battle's own loads when it comes, as its armies come in after the slide.
TEST_F(BattleScreenTest, WhatABattleDecodedAheadIsLetGoWhenAnotherScreenComesAndTakenWhenItComes) {
    const auto& images = client.platform.images;
    client.hooks.mapEntered = {};  // what the maps decode ahead of each other is the maps' tests' matter
    client.var.battleData.data = record({{.damage = {{1, 1, 1}}}});
    ui::popup::BattleScreen::prefetch(client);
    // Makes sure something is held, or the zero after the town came would prove nothing.
    ASSERT_GT(images.prefetchedCount(), 0u);
    client.myLink.goTown();
    t.loop().advance(500);
    EXPECT_EQ(images.prefetchedCount(), 0u) << "the battle did not come";

    // The record is still stored from above, so the same battle can be decoded ahead again.
    ui::popup::BattleScreen::prefetch(client);
    client.myLink.goBattle();
    // Stops as soon as the battle is the current scene, before the last armies come in, so that
    // some of the sheets are still waiting to be taken.
    ASSERT_TRUE(t.loop().runUntil(
        [&] { return t.loop().scenes().currentSceneName() == ui::popup::Battle::kSceneName; }, 1000));
    EXPECT_GT(images.prefetchedCount(), 0u) << "the armies' sheets, held for them";
    t.loop().advance(500);
    EXPECT_EQ(images.prefetchedCount(), 0u) << "every one taken by a load of the battle";
}

// Once the screen has slid in, the armies come in three slots a side a frame, so that no frame makes every
// sheet's texture; the bar and the replay come with the last of them.
TEST_F(BattleScreenTest, TheArmiesComeInAFewSlotsAFrameAndTheReplayStartsWithTheLast) {
    client.var.battleData.data = record({{.damage = {{1, 1, 1}}}});
    client.myLink.goBattle();
    // open() is not used here, as its 500 ms would run past the frames to be counted.
    ASSERT_TRUE(
        t.loop().runUntil([&] { return ui::popup::Battle::live(t.loop().scenes()) != nullptr; }, 1000));
    ui::popup::BattleScreen& screen = *ui::popup::Battle::live(t.loop().scenes())->screen();
    std::vector<int> units;
    std::vector<bool> bar;
    for (int frame = 0; frame < 4; ++frame) {
        int shown = 0;
        for (BattleSide side : {BattleSide::Left, BattleSide::Right})
            for (int slot = 1; slot <= 9; ++slot) shown += screen.unitGroup(side, slot) != nullptr;
        units.push_back(shown);
        bar.push_back(screen.battleControl() != nullptr);
        // The clock moves by one frame and then one frame runs, so each sample is exactly one
        // frame after the last.
        t.clock().advance(platform::EventLoop::kFrameMs);
        t.loop().runFrame();
    }
    // Three slots on two sides add 6 units a frame: 6, 12, 18. The fourth sample shows that
    // nothing is added after that, and the bar is there from the third on, together with the last
    // units.
    EXPECT_EQ(units, (std::vector<int>{6, 12, 18, 18}));
    EXPECT_EQ(bar, (std::vector<bool>{false, false, true, true}));
}

TEST_F(BattleScreenTest, BetweenTwoPlayersBothPanelsNameTheHeroAndThePlayerAndEmptySlotsStayEmpty) {
    json battle = record({});
    battle["UserName"] = {"Ann", "Bob"};
    battle["HeroName"] = {"Aldo", "Brand"};
    // Without an NPC both names come from the record, in the form hero(player).
    battle["NpcId"] = 0;
    // Side 1, index 4 is slot 5 on the right, since slots count from one.
    battle["MType"][1][4] = 0;
    ui::popup::BattleScreen& screen = open(battle);
    EXPECT_EQ(screen.heroUI(BattleSide::Left).lbName().text(), "Aldo(Ann)");
    EXPECT_EQ(screen.heroUI(BattleSide::Right).lbName().text(), "Brand(Bob)");
    EXPECT_EQ(screen.unitGroup(BattleSide::Right, 5), nullptr);
    EXPECT_EQ(screen.touchCircle(BattleSide::Right, 5), nullptr);
}

// The texts of the labels under a group, in drawing order.
void collectTexts(const platform::DisplayObject& object, std::vector<std::string>& texts) {
    // The pointer form of dynamic_cast gives null for other kinds of object, which are passed
    // over. A parent is taken before its children, and the walk goes down through nested groups.
    if (const auto* label = dynamic_cast<const cls::utils::Label*>(&object)) texts.push_back(label->text());
    if (const platform::Group* group = object.asGroup())
        for (const auto& child : group->children()) collectTexts(*child, texts);
}

TEST_F(BattleScreenTest, AHardcoreBattleShowsTheThreeCorpsFacesWithTheirPostsOnTheLeftPanel) {
    // The popup list tells the screen that the battle came from a hardcore corps. It and the three
    // heroes have to be set before open(), which builds the panels.
    client.var.selectedMilPopup.popupList = ui::popup::BattleScreen::kHardcoreCorpsOrigin;
    client.var.selectedCorps.heroes =
        json::array({{{"FaceId", 1201}}, {{"FaceId", 1202}}, {{"FaceId", 1203}}});
    ui::popup::BattleScreen& screen = open(record({}));
    std::vector<std::string> left, right;
    collectTexts(screen.heroUI(BattleSide::Left), left);
    collectTexts(screen.heroUI(BattleSide::Right), right);
    for (const char* post : {"사령관", "부관", "참모"}) {
        // Compares whole label texts, so a post that is merely part of a longer label would not
        // count. The right panel must not show the posts at all.
        EXPECT_NE(std::find(left.begin(), left.end(), post), left.end()) << post;
        EXPECT_EQ(std::find(right.begin(), right.end(), post), right.end()) << post;
    }
}

TEST_F(BattleScreenTest, SkipThenConfirmLeavesByTheMapTheBattleWasStartedFromAndLetsGoOfTheSheets) {
    bool hudShown = false;
    client.hooks.hudVisible = [&](bool visible) { hudShown = visible; };
    // Map 1 is what later sends the player to the town.
    client.currentMap = 1;
    ui::popup::BattleScreen& screen =
        open(record(std::vector<EntrySpec>(5, EntrySpec{.damage = {{1, 1, 1}}})));
    EXPECT_FALSE(hudShown);
    // 121 is the type in the ninth slot of both armies, so its sheet is loaded once they stand.
    EXPECT_TRUE(client.sheetCache.isLoaded("m121"));
    ASSERT_NE(screen.battleControl(), nullptr);
    // Stop is the skip button. At most five entries are left: four come at once, the last 650 ms
    // later and the result after another 650, which fits into the 1400 ms below.
    tap(screen.battleControl()->button(ui::control::BarButton::Stop));
    t.loop().advance(1400);
    ASSERT_NE(screen.resultPanel(), nullptr);
    EXPECT_EQ(screen.resultPanel()->headline(), "win");
    // Skipped entries still take their losses: five hits of one man leave 95 of 100.
    EXPECT_EQ(screen.myAni()->unit(BattleSide::Right, 1)->nowTotal, 95);
    tap(screen.resultPanel()->okay());
    t.loop().advance(500);
    EXPECT_EQ(t.loop().scenes().currentSceneName(), "ui.Town");
    EXPECT_TRUE(hudShown);
    EXPECT_FALSE(client.sheetCache.isLoaded("m121")) << "the unit sheets go with the battle";
}

TEST_F(BattleScreenTest, TheReplayButtonStartsTheBattleAgainUnderANewResult) {
    ui::popup::BattleScreen& screen = open(record({{.damage = {{1, 1, 40}}}}, 0));
    // The one entry comes at 1300 and the result at 2600 after the replay starts.
    t.loop().advance(3000);
    ASSERT_NE(screen.resultPanel(), nullptr);
    EXPECT_EQ(screen.resultPanel()->headline(), "draw");
    tap(screen.resultPanel()->replayButton());
    EXPECT_EQ(screen.resultPanel(), nullptr);
    // The tap itself lets 50 ms pass, far less than the 1300 before the first entry, so the unit
    // is seen restored before it loses its 40 men again.
    EXPECT_EQ(screen.myAni()->unit(BattleSide::Right, 1)->nowTotal, 100);
    // A full replay fits once more, and a new panel must open after the old one was removed.
    t.loop().advance(3000);
    EXPECT_NE(screen.resultPanel(), nullptr);
}

}  // namespace
