/*
 * Feeds user and hero records to ui::MasterData and checks what it stores and which hooks it
 * fires. The hooks append short strings to calls, so one comparison covers both which of them ran
 * and in what order. A new record is judged against the one stored before it, so the level tests
 * store a base record first. Schedules and update times follow the manual clock.
 */
#include "ui/MasterData.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/time/Clock.hpp"

namespace {

using nlohmann::json;

struct MasterDataTest : ::testing::Test {
    platform::ManualClock clock;
    platform::Timers timers{clock};
    ClientHooks hooks;
    std::vector<std::string> calls;
    bool townExists = true;
    ui::MasterData store{timers, clock, hooks};

    // The store is already built when the hooks are filled in, so it has to look them up in the
    // shared ClientHooks when it needs them.
    void SetUp() override {
        hooks.townExists = [this] { return townExists; };
        hooks.townUpdateBuilding = [this](const json&, int lv) {
            calls.push_back("town:" + std::to_string(lv));
        };
        hooks.townUpdateBuildingDeco = [this](const json&) { calls.push_back("deco"); };
        hooks.userLvUp = [this](int lv) { calls.push_back("lvup:" + std::to_string(lv)); };
        hooks.menuRefresh = [this] { calls.push_back("menu"); };
        hooks.questHelperNew = [this] { calls.push_back("quest"); };
        hooks.checkMapButtons = [this] { calls.push_back("gate"); };
        hooks.heroLvUp = [this](const std::string& name, int lv) {
            calls.push_back("hero:" + name + ":" + std::to_string(lv));
        };
    }

    void run(int64_t ms) {
        for (int64_t t = 0; t < ms; t += 100) {
            clock.advance(100);
            timers.update();
        }
    }
};

TEST_F(MasterDataTest, HigherLevelRedrawsTheTownThenQueuesTheDialogThenRefreshesTheMenu) {
    int oldLevelSeen = 0;
    hooks.userLvUp = [&](int lv) {
        // Reads the level from inside the hook, which shows that the new record replaces the old
        // one only afterwards.
        oldLevelSeen = store.userLevel();
        calls.push_back("lvup:" + std::to_string(lv));
    };
    store.addCallback(
        "bar", [&](const json& user) { calls.push_back("cb:" + std::to_string(user["Lv"].get<int>())); });
    store.update({{"Lv", 9}});  // the first record raises nothing
    EXPECT_EQ(calls, (std::vector<std::string>{"quest", "gate", "cb:9"}));
    calls.clear();
    store.update({{"Lv", 10}, {"Buildings", json::array()}});
    EXPECT_EQ(calls,
              (std::vector<std::string>{"town:10", "deco", "lvup:10", "menu", "quest", "gate", "cb:10"}));
    EXPECT_EQ(oldLevelSeen, 9);  // while the old record is still stored
}

TEST_F(MasterDataTest, WithoutTheTownALevelRiseOnlyStores) {
    townExists = false;
    store.update({{"Lv", 1}});
    calls.clear();
    store.update({{"Lv", 2}});
    EXPECT_EQ(calls, (std::vector<std::string>{"quest", "gate"}));
    // Calling an empty std::function throws, so the store has to test a hook before it calls it.
    hooks = {};
    store.update({{"Lv", 3}});  // no hooks at all
    EXPECT_EQ(store.userLevel(), 3);
    store.update(nullptr);
    store.update("not a record");
    EXPECT_EQ(store.userLevel(), 3);
}

TEST_F(MasterDataTest, QuestMarkersStayOnTheQuestList) {
    // While this scene is current the quest hook is held back, but the map button check still
    // runs.
    hooks.currentSceneName = [] { return std::string("ui.popup.QuestList"); };
    store.update({{"Lv", 1}});
    EXPECT_EQ(calls, (std::vector<std::string>{"gate"}));
}

TEST_F(MasterDataTest, CallbacksAreNamedOnce) {
    int first = 0, second = 0;
    EXPECT_TRUE(store.addCallback("bar", [&](const json&) { ++first; }));
    // The first callback under a name stays and a second is refused, unlike addSchedule, where the
    // later one replaces the earlier.
    EXPECT_FALSE(store.addCallback("bar", [&](const json&) { ++second; }));
    store.removeCallback("never-added");
    store.update({{"Lv", 1}});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(MasterDataTest, HeroLevelUpsSkipSilentListsAndDispatchedHeroes) {
    const json before = json::array({{{"Id", 1}, {"Name", "A"}, {"Lv", 1}, {"State", 0}},
                                     {{"Id", 2}, {"Name", "B"}, {"Lv", 1}, {"State", 5}},
                                     {{"Id", 3}, {"Name", "C"}, {"Lv", 1}, {"State", 0}}});
    store.updateHeroes(before);  // nothing stored yet: no level-ups
    // State 5 puts a hero among the dispatched ones, so B is kept apart from A and C.
    EXPECT_EQ(store.Heroes.size(), 2u);
    EXPECT_EQ(store.HeroesDispatched.size(), 1u);
    const json after = json::array({{{"Id", 1}, {"Name", "A"}, {"Lv", 2}, {"State", 0}},
                                    {{"Id", 2}, {"Name", "B"}, {"Lv", 5}, {"State", 0}},
                                    {{"Id", 3}, {"Name", "C"}, {"Lv", 4}, {"State", 5}}});
    // A rises from 1 to 2 here, and only Silent keeps the hook quiet.
    store.updateHeroes(after, ui::MasterData::HeroLevelUps::Silent);
    EXPECT_TRUE(calls.empty());
    // Puts the levels back so that the next list raises A again. The fall from 2 to 1 calls
    // nothing.
    store.updateHeroes(before);
    store.updateHeroes(after);
    // B came back from dispatch and C went away: only A counts.
    EXPECT_EQ(calls, (std::vector<std::string>{"hero:A:2"}));
}

TEST_F(MasterDataTest, DerivedRegionsAndHeroes) {
    EXPECT_FALSE(store.getStartRegion());
    // 65544 is 65536 + 8, so bits 16 and 3 are set and the regions are 3 and 16.
    store.update({{"RaceId", 1}, {"Regions", 65544}, {"HeroCnt", 1}});
    EXPECT_EQ(store.getStartRegion(), 7);
    EXPECT_EQ(store.getMyRegions(), (std::vector<int>{3, 16}));
    store.updateHeroes(json::array({{{"Id", 4}, {"State", 0}}, {{"Id", 5}, {"State", 5}}}));
    EXPECT_NE(store.getHero(4), nullptr);
    EXPECT_EQ(store.getHero(5), nullptr);
    // A RaceId that is not a number gives no region, and a HeroCnt of 0 makes hero 4 unavailable
    // although no new hero list came.
    store.update({{"RaceId", "x"}, {"HeroCnt", 0}});
    EXPECT_FALSE(store.getStartRegion());
    EXPECT_EQ(store.getHero(4), nullptr);
    store.setGradeReader([](int lv) { return std::optional<json>(json{{"innerbldgmax", lv * 2}}); });
    EXPECT_EQ(store.getInnerBldg(4), 8);
}

TEST_F(MasterDataTest, SchedulesTickEveryTenSecondsAndResetLeavesOneTimer) {
    int a = 0, b = 0;
    store.addSchedule("updateResource", [&] { ++a; });
    // Ticks fall at 10 s and 20 s; the last 5 s bring none.
    run(25'000);
    EXPECT_EQ(a, 2);
    store.addSchedule("updateResource", [&] { ++b; });  // replaces
    run(10'000);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);

    store.Cookie = "secret";
    store.reset();
    // A second reset must still leave one timer, not two. The schedules from before are gone, so b
    // stays at 1 below.
    store.reset();
    EXPECT_TRUE(store.Cookie.empty());
    EXPECT_EQ(timers.activeCount(), 1u);
    int c = 0;
    store.addSchedule("cooltime", [&] { ++c; });
    run(30'000);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(b, 1);
}

TEST_F(MasterDataTest, TimeSinceTheLastUpdateIsMeasuredFromThePreviousRecordInCallbacks) {
    clock.set(100'000);
    store.update({{"Lv", 1}});
    clock.advance(30'000);
    int64_t seenInCallback = -1;
    // The update time moves on only after the callbacks, so they read the 30 s since the previous
    // record, and 0 is read once update has returned. The clock counts in ms, the result in
    // seconds.
    store.addCallback("t", [&](const json&) { seenInCallback = store.getTimeAfterLastUpdated(); });
    store.update({{"Lv", 1}});
    EXPECT_EQ(seenInCallback, 30);
    EXPECT_EQ(store.getTimeAfterLastUpdated(), 0);
}

}  // namespace
