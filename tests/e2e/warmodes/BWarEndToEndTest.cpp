// The race war against the stand-in server over real HTTP, on the stand-in's clock: the list built from the
// replies in the order they arrive with its selection frame and two-tap opening, closed rows with their
// unpadded windows, the 30 s refresh and the result planned 2 s after the announced end, both stopped when
// the screen is left, and the closed war's empty result. Screenshots of the list and the race-war screen go
// to $UI_SCREENSHOT_DIR.
#include <gtest/gtest.h>

#include "WarModesWorld.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/service/BWarService.hpp"
#include "ui/World.hpp"
#include "ui/popup/BWar.hpp"
#include "ui/popup/BWarList.hpp"

namespace {

using nlohmann::json;
using ui::popup::BWar;
using ui::popup::BWarList;

// Bit n stands for region n, so the value is 8 + 128 + 65536 = 65672. The three bits give the
// three rows that the list tests wait for; another bit here would change those counts.
constexpr int64_t kOwnedRegions = (1 << 3) | (1 << 7) | (1 << 16);  // the regions with race-war rows

struct BWarEndToEnd : warmodes::WarModesWorld {
    // Lets a test register a hero or fetch a war's state directly, without going through the
    // screens.
    libs::service::BWarService bwar{context};

    void SetUp() override {
        WarModesWorld::SetUp();
        onServer([](json& user) { user["Regions"] = kOwnedRegions; });
    }
    // The pointer is used unchecked, so this and screen() may be called only while the scene
    // exists; the tests first wait until it is the current one.
    BWarList& list() { return *dynamic_cast<BWarList*>(e2e.loop().scenes().scene(BWarList::kSceneName)); }
    BWar& screen() { return *dynamic_cast<BWar*>(e2e.loop().scenes().scene(BWar::kSceneName)); }
    // Reads the region back from the picture's file name: for "res/img/bwar/16.png" the part after
    // the last slash is "16.png", and stoi stops at the dot and gives 16.
    int rowRegion(std::size_t row) {
        const std::string& picture = list().list().rows()[row].content.picture;  // res/img/bwar/<id>.png
        return std::stoi(picture.substr(picture.rfind('/') + 1));
    }
    // Opens the war of region 3 from its state.
    void openWar() {
        // The screen is entered without passing through the list, so the state that the list would
        // have left in selectedBWar has to be put there first.
        client.var.selectedBWar.bwarInfo = await([&](auto cb) { bwar.getBaseWarInfo(3, cb); }).value();
        enter(BWar::kSceneName, [&] { client.myLink.goBWar(); });
        settle();
    }
    // Counts the logged requests of one command; tests clear the log first when only later
    // requests matter.
    std::size_t count(const std::string& command) { return logOf(command).size(); }
};

TEST_F(BWarEndToEnd, RowsStandInTheOrderTheRepliesArriveWithTheFrameOnRowOneAndOpenOnTheSecondTap) {
    e2e.setServerTime(19, 30);
    // The hold must be in place before the list opens and sends its requests. Which region gets
    // held is not assumed, so the checks below compare rows with each other and not with fixed
    // ids.
    e2e.holdReply("BaseWarInfo");  // the first request to arrive waits
    client.myLink.goBWarList();
    ASSERT_TRUE(e2e.runUntil([&] { return current() == BWarList::kSceneName; }));
    ASSERT_TRUE(e2e.runUntil([&] { return list().list().rows().size() == 2; }));
    std::vector<int> early{rowRegion(0), rowRegion(1)};
    EXPECT_TRUE(list().framed()) << "an open row is listed";
    e2e.releaseReplies();
    ASSERT_TRUE(e2e.runUntil([&] { return list().list().rows().size() == 3; }));
    EXPECT_EQ(rowRegion(0), early[0]);
    EXPECT_EQ(rowRegion(1), early[1]);
    EXPECT_NE(rowRegion(2), early[0]);
    EXPECT_NE(rowRegion(2), early[1]) << "the held reply comes last, whatever its place among the requests";
    // The selection counts from 1 while rows() counts from 0, so selected() == 1 goes with
    // rows()[0].
    EXPECT_EQ(list().selected(), 1u);
    EXPECT_EQ(list().list().selectionFrame()->y(), list().list().rows()[0].group->y());
    screenshot("bwar-list.png");

    tapCentre(list().list().rows()[1].group);
    settle();
    EXPECT_EQ(current(), BWarList::kSceneName) << "the first tap only moves the frame";
    EXPECT_EQ(list().selected(), 2u);
    EXPECT_EQ(list().list().selectionFrame()->y(), list().list().rows()[1].group->y());
    const int second = rowRegion(1);
    enter(BWar::kSceneName, [&] { tapCentre(list().list().rows()[1].group); });
    EXPECT_EQ(client.var.selectedBWar.selBWar, second);
    // The default of -1 makes a reply without a RegionId fail here, as no region has that number.
    EXPECT_EQ(client.var.selectedBWar.bwarInfo.value("RegionId", -1), second);
}

TEST_F(BWarEndToEnd, ClosedRowsShowTheirWindowsUnpaddedAndIgnoreTaps) {
    e2e.setServerTime(9, 0);
    client.myLink.goBWarList();
    ASSERT_TRUE(e2e.runUntil([&] { return current() == BWarList::kSceneName; }));
    ASSERT_TRUE(e2e.runUntil([&] { return list().list().rows().size() == 3; }));
    const auto& row = list().list().rows()[0].content;
    EXPECT_FALSE(row.open);
    // Hours and minutes are written without leading zeros, so 19:00 appears as "19:0".
    EXPECT_EQ(row.status, client.text.getName("UI", "BWAR_PROGRESS") + " : 19:0~20:0");
    EXPECT_EQ(row.statusColor, libs::enum_::MyColorCode::get("error"));
    EXPECT_FALSE(list().framed()) << "no open row";
    tapCentre(list().list().rows()[0].group);
    // Gives a scene change the time to happen, so that the check below would notice one.
    settle();
    EXPECT_EQ(current(), BWarList::kSceneName);
}

TEST_F(BWarEndToEnd, TheResultIsPlannedTwoSecondsAfterEveryAnnouncedEndAndTheRefreshOnlyWhileTheWarRuns) {
    // The war ends at 20:00:00, so the result is first planned 60 + 2 = 62 s from here.
    e2e.setServerTime(19, 59, 0);  // 60 s left
    openWar();
    EXPECT_TRUE(screen().refreshPlanned());
    EXPECT_TRUE(screen().resultPlanned());
    ASSERT_NE(screen().remainLabel(), nullptr);
    EXPECT_EQ(screen().remainLabel()->remain(), 60);
    screenshot("bwar.png");

    // The server's clock and the loop's are moved separately, and the server's must be set before
    // the loop reaches the refresh, as the reply's remaining time comes from it. After the 30 s
    // refresh the first plan would still have 62 - 30 = 32 s to go, so a result at 12 s shows that
    // it was replaced.
    e2e.setServerTime(19, 59, 50);  // the refresh finds 10 s left: the result moves to 12 s from it
    e2e.server().requestLog().clear();
    e2e.loop().advance(BWar::kRefreshMs);
    ASSERT_TRUE(
        e2e.runUntil([&] { return client.var.selectedBWar.bwarInfo.value("RemainWarTime", -1) == 10; }));
    EXPECT_TRUE(screen().refreshPlanned());
    e2e.loop().advance(11'000);
    EXPECT_EQ(count("BaseWarResult"), 0u) << "not before 12 s";

    // Puts the server past the end before the last second runs out, so that the result is asked of
    // a war that is over.
    e2e.setServerTime(20, 0, 5);
    e2e.loop().advance(1'000);
    ASSERT_TRUE(waitFor("BaseWarResult"));
    ASSERT_TRUE(e2e.runUntil([&] { return !hud.alerts.empty(); }));
    EXPECT_EQ(hud.alerts.back(), client.text.getName("UI", "BWAR_CLOSE"))
        << "no registration: nothing decoded";
    EXPECT_TRUE(e2e.runUntil([&] { return current() == ui::World::kSceneName; }));
}

TEST_F(BWarEndToEnd, AnUpdateWithNoTimeLeftPlansNoRefreshAndLeavingStopsBothTimers) {
    // With 0 s left there is nothing to refresh, yet the result is still planned, at 0 + 2 s.
    e2e.setServerTime(20, 30);  // no war runs
    openWar();
    EXPECT_FALSE(screen().refreshPlanned());
    EXPECT_TRUE(screen().resultPlanned()) << "2 s after the state";
    stepOut();
    EXPECT_FALSE(screen().refreshPlanned());
    EXPECT_FALSE(screen().resultPlanned());
    e2e.server().requestLog().clear();
    // 5 s is well past the planned 2 s, so a result timer that outlived the screen would show up
    // in the cleared log.
    e2e.loop().advance(5'000);
    settle();
    EXPECT_EQ(count("BaseWarResult"), 0u);
}

TEST_F(BWarEndToEnd, AWarFoughtShowsItsResultWithTheExperienceOfALostWarOnly) {
    // 2 s are left, which is time enough to register; the result is then due at 2 + 2 = 4 s, the
    // amount the loop is advanced below.
    e2e.setServerTime(19, 59, 58);
    const int heroId = firstHeroId();
    ASSERT_EQ(ui::replyCode(await([&](auto cb) { bwar.baseWarRegister(3, heroId, cb); })), 0);
    // Set after firstHeroId() has copied the heroes to the client, so the 37 expected in the
    // result must have come from the server later on.
    onCharacter([](standin::Character& ann) { ann.heroes[0]["Exp"] = 37; });
    openWar();
    ASSERT_NE(screen().heroPanel(), nullptr);
    e2e.setServerTime(20, 0, 1);
    e2e.loop().advance(4'000);
    ASSERT_TRUE(e2e.runUntil([&] { return screen().screen().result() != nullptr; }));
    EXPECT_EQ(screen().screen().result()->headline(), "lose") << "no battle won: the attackers outscore";
    EXPECT_NE(mapstest::textOf(*screen().screen().result())
                  .find(client.text.getName("UI", "TEXT_EXPERIENCE") + " : 37"),
              std::string::npos);
    screenshot("bwar-result.png");
}

TEST_F(BWarEndToEnd, TheLeaveGoesToTheWorldMapWithoutWaitingForItsReply) {
    e2e.setServerTime(19, 30);
    const int heroId = firstHeroId();
    // Registering first makes the button mean leaving when it is tapped below.
    ASSERT_EQ(ui::replyCode(await([&](auto cb) { bwar.baseWarRegister(3, heroId, cb); })), 0);
    openWar();
    e2e.holdReply("BaseWarUnregister");
    screen().tapJoinLeave();
    e2e.loop().advance(300);
    auto question = dialog();
    ASSERT_NE(question, nullptr);
    // Answers the question by calling its callback directly; 1 is the answer that goes through
    // with the leave.
    question->callback(1);
    question->close();
    EXPECT_TRUE(e2e.runUntil([&] { return current() == ui::World::kSceneName; }));
    // One waiting reply also proves that the request was sent before the screen changed.
    EXPECT_EQ(e2e.server().faults().waiting(), 1) << "its reply is still held";
    e2e.releaseReplies();
}

}  // namespace
