/*
 * Checks what the validator allows for a player record, which cost or quest it is asked about, and
 * which Korean reason it gives on refusal. SetUp fills a small static database, points the hooks
 * at fixture members and then builds the validator. A test puts a record into the master data with
 * store(), may advance the manual clock or change what the hooks answer, and then asks the
 * validator. store() starts from the same default record on every call, so a step has to name each
 * field in which it differs.
 */
#include "libs/utils/MyValidator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/StaticDataFixture.hpp"
#include "libs/enum/BuildingType.hpp"
#include "libs/enum/CooltimeActType.hpp"
#include "platform/time/Clock.hpp"
#include "ui/MasterData.hpp"

namespace {

using libs::utils::MyValidator;
using nlohmann::json;
namespace BuildingType = libs::enum_::BuildingType;
namespace CooltimeActType = libs::enum_::CooltimeActType;

// Exactly the default stock of store(): 30, 10, 10 and 10. The default record can therefore just
// pay this cost, and lowering one field by 1 is enough for a refusal.
const json kCost = {{"Gold", 30}, {"Lumber", 10}, {"Stone", 10}, {"Iron", 10}};

struct MyValidatorTest : coretest::StaticDataFixture {
    platform::ManualClock clock;
    // The order of these members matters: the timers take the clock, and the master data takes the
    // timers, clock and hooks, so each has to be constructed before its user and destroyed after
    // it.
    platform::Timers timers{clock};
    ClientHooks hooks;
    ui::MasterData master{timers, clock, hooks};
    // Held by pointer because it needs the database, which SetUp makes first.
    std::unique_ptr<MyValidator> validator;
    bool menu = false;
    std::vector<int> ownedSpecialties;

    void SetUp() override {
        // Building 101 asks for player level 3 and an ExpCnt of 5, building 201 for level 2 alone.
        // Research 1 asks for an academy of level 3, with a second requirement (1, 5, 99) that
        // does not stop the quest below. Research 2 has NULL as its first requirement type and an
        // academy of level 50 behind it, which shows that reading ends at the first NULL.
        // GR_DISPATCH is the level for quest type 123.
        makeDatabase(R"sql(
            INSERT INTO t_SDScalar VALUES ('GR_DISPATCH', 6);
            CREATE TABLE t_SDBuilding (raceid INTEGER, id INTEGER, mainlv INTEGER, reqtype0 INTEGER,
                reqid0 INTEGER, reqvalue0 INTEGER, reqtype1 INTEGER, reqid1 INTEGER, reqvalue1 INTEGER);
            INSERT INTO t_SDBuilding VALUES (0, 101, 1, 0, 1, 3, 4, 0, 5), (0, 201, 1, 0, 1, 2, NULL, NULL, NULL);
            CREATE TABLE t_SDResearch (raceid INTEGER, id INTEGER, lv INTEGER, reqtype0 INTEGER, reqid0 INTEGER,
                reqvalue0 INTEGER, reqtype1 INTEGER, reqid1 INTEGER, reqvalue1 INTEGER, reqtype2 INTEGER,
                reqid2 INTEGER, reqvalue2 INTEGER);
            INSERT INTO t_SDResearch VALUES (0, 1, 1, 0, 11, 3, 1, 5, 99, NULL, NULL, NULL),
                                            (0, 2, 1, NULL, NULL, NULL, 0, 11, 50, NULL, NULL, NULL);
        )sql");
        // Both hooks capture the fixture and read its members when called, so a test can change
        // menu or ownedSpecialties after SetUp.
        hooks.menuExists = [this] { return menu; };
        hooks.menuCheckActivitySpecial = [this](int id) {
            return std::find(ownedSpecialties.begin(), ownedSpecialties.end(), id) != ownedSpecialties.end();
        };
        validator = std::make_unique<MyValidator>(master, *db, "static", *text, hooks);
    }

    // A user record with the given fields over a default one.
    void store(const json& fields) {
        json user = {{"Id", 1},
                     {"RaceId", 0},
                     {"Lv", 10},
                     {"Coin", 0},
                     {"Point", 0},
                     {"Res",
                      {{"Gold", 30},
                       {"Lumber", 10},
                       {"Stone", 10},
                       {"Iron", 10},
                       {"Stamina", 0},
                       {"Patrol", 1},
                       {"Gather", 1}}},
                     {"Buildings", json::array()},
                     {"CoolTimeAct", json::array()}};
        // Empty braces arrive here as a null json, and merge_patch with a patch that is not an
        // object would replace the whole record by it. Objects such as Res are merged field by
        // field, while arrays such as Buildings are replaced whole.
        if (fields.is_object()) user.merge_patch(fields);
        master.update(user);
    }
    static json buildings(std::initializer_list<std::pair<int, int>> typeAndLevel) {
        // Starting from an explicit array keeps an empty list an array instead of null.
        json list = json::array();
        for (const auto& [type, level] : typeAndLevel) list.push_back({{"Type", type}, {"MainLv", level}});
        return list;
    }
    static json quest(int type, int v0, int v1) { return {{"qtype", type}, {"v0", v0}, {"v1", v1}}; }
};

TEST_F(MyValidatorTest, StockEqualToTheCostPassesOneLessFails) {
    store({});
    EXPECT_TRUE(validator->checkRes(kCost).allowed);
    EXPECT_EQ(validator->checkRes(kCost).reason, "");
    for (const char* field : {"Gold", "Lumber", "Stone", "Iron"}) {
        // One field at a time is one short, for example Gold 29 against 30, while the other three
        // still suffice.
        store({{"Res", {{field, kCost[field].get<int>() - 1}}}});
        const auto result = validator->checkRes(kCost);
        EXPECT_FALSE(result.allowed) << field;
        EXPECT_EQ(result.reason, "1자원이 부족합니다.");
    }
    store({{"Res", {{"Stamina", 0}}}});
    EXPECT_TRUE(validator->checkRes({{"Stamina", 50}}).allowed);  // stamina is not tested
}

TEST_F(MyValidatorTest, ACoolTimeIsOverWhenItsRemainHasPassed) {
    const int slot = CooltimeActType::Arrange;
    // Remain is in seconds and the clock in milliseconds: after 9'000 one of the 10 seconds is
    // left, after 10'000 none. Slots count from 1, so slot 2 reads the second entry, whose 500
    // seconds are still running.
    store({{"CoolTimeAct", json::array({{{"Remain", 10}, {"Count", 0}}, {{"Remain", 500}, {"Count", 0}}})}});
    clock.advance(9'000);
    EXPECT_EQ(validator->checkArrange(slot, kCost).reason, "쿨타임이 남았습니다.");
    clock.advance(1'000);  // exactly 0 left
    EXPECT_TRUE(validator->checkArrange(slot, kCost).allowed);
    EXPECT_FALSE(validator->checkDonate(CooltimeActType::Donate, kCost).allowed);  // slot 2 is entry 2
    EXPECT_TRUE(validator->checkDonate(CooltimeActType::Patrol, kCost).allowed);   // no entry: not cooling
    // The new record has an empty CoolTimeAct list, so the missing gold is what remains to be
    // reported.
    store({{"Res", {{"Gold", 0}}}});
    EXPECT_EQ(validator->checkArrange(slot, kCost).reason, "1자원이 부족합니다.");
}

TEST_F(MyValidatorTest, OrderValidatorsTestCoolTimeThenOrdersThenResources) {
    json entries = json::array();
    for (int i = 0; i < 9; ++i) entries.push_back({{"Remain", i == 8 ? 60 : 0}});  // slot 9 cooling
    // Slot 9 is cooling and both kinds of orders are at 0, so two refusals are possible at once.
    // The reason returned shows which test comes first.
    store({{"CoolTimeAct", entries}, {"Res", {{"Patrol", 0}, {"Gather", 0}}}});
    EXPECT_EQ(validator->checkPatrol(CooltimeActType::Patrol, json::object()).reason, "쿨타임이 남았습니다.");
    EXPECT_EQ(validator->checkGathering(CooltimeActType::Patrol, json::object()).reason,
              "1쿨타임이 남았습니다.");
    EXPECT_EQ(validator->checkPatrol(CooltimeActType::Log, json::object()).reason, "순찰령이 부족합니다.");
    EXPECT_EQ(validator->checkGathering(CooltimeActType::Log, json::object()).reason,
              "2채집령이 부족합니다.");
    // Half an order is enough to get past the order test, so the missing gold is reported next.
    // With an empty cost the same record passes.
    store({{"Res", {{"Patrol", 0.5}, {"Gold", 0}}}});
    EXPECT_EQ(validator->checkPatrol(CooltimeActType::Log, kCost).reason, "1자원이 부족합니다.");
    EXPECT_TRUE(validator->checkPatrol(CooltimeActType::Log, json::object()).allowed);
}

TEST_F(MyValidatorTest, ProductionCoolTimeIsKeyedByBuildingTypeAsText) {
    // The key is the text "74" although the validator is asked with the number 74. Type 75 has no
    // entry and counts as not cooling.
    store({{"CoolTimeProduce", {{"74", {{"Remain", 100}}}}}});
    EXPECT_EQ(validator->checkProduce(74, kCost).reason, "쿨타임이 남았습니다.");
    EXPECT_TRUE(validator->checkProduce(75, kCost).allowed);
}

TEST_F(MyValidatorTest, PurchasesNameTheShortfall) {
    // The reason carries the difference between price and stock: 130 - 100 = 30 for Coin and 20 -
    // 5 = 15 for Point. A stock equal to the price passes.
    store({{"Coin", 100}, {"Point", 5}});
    EXPECT_EQ(validator->checkItemPriceBuy(130).reason, "매직젬이 30 부족합니다.");
    EXPECT_FALSE(validator->checkItemPriceBuy(130).allowed);
    EXPECT_EQ(validator->checkItemPointBuy(20).reason, "명예점수가 15 부족합니다.");
    store({{"Coin", 130}});
    EXPECT_TRUE(validator->checkItemPriceBuy(130).allowed);
    EXPECT_EQ(validator->checkItemPriceBuy(130).reason, "");
    EXPECT_TRUE(validator->checkBuildTree(11, 3).allowed);
}

TEST_F(MyValidatorTest, QuestRequirementsByType) {
    struct Case {
        const char* what;
        json user;
        json quest;
        bool menu;
        bool available;
    };
    // The quest type decides what v0 and v1 mean. For types 0, 1 and 2 they are the building level
    // and id, for 40 the research level and id. Type 80 picks its condition by v1 and passes
    // outright while the menu does not exist; a library of level 0 counts as missing. Types 92 and
    // 101 take a minimum level from v1, type 110 from v0. A missing building is not treated alike:
    // it refuses 92 and 110, but lets 40 and 101 through.
    const std::vector<Case> cases{
        {"0: level below", {{"Lv", 2}, {"ExpCnt", 9}}, quest(0, 1, 101), false, false},
        {"0: exp count below", {{"Lv", 3}, {"ExpCnt", 4}}, quest(0, 1, 101), false, false},
        {"0: met", {{"Lv", 3}, {"ExpCnt", 5}}, quest(0, 1, 101), false, true},
        {"0: no requirement row", {{"Lv", 1}}, quest(0, 9, 999), false, true},
        {"1: level below", {{"Lv", 1}}, quest(1, 1, 201), false, false},
        {"2: met", {{"Lv", 2}}, quest(2, 1, 201), false, true},
        {"40: academy too low",
         {{"Buildings", buildings({{BuildingType::Academy, 2}})}},
         quest(40, 1, 1),
         false,
         false},
        {"40: academy high enough",
         {{"Buildings", buildings({{BuildingType::Academy, 3}})}},
         quest(40, 1, 1),
         false,
         true},
        {"40: without an academy", {}, quest(40, 1, 1), false, true},
        {"40: list ends at the first missing type",
         {{"Buildings", buildings({{BuildingType::Academy, 1}})}},
         quest(40, 1, 2),
         false,
         true},
        {"80: without the menu", {}, quest(80, 0, 104), false, true},
        {"80: no library", {}, quest(80, 0, 104), true, false},
        {"80: library",
         {{"Buildings", buildings({{BuildingType::Library, 1}})}},
         quest(80, 0, 104),
         true,
         true},
        {"80: library not built",
         {{"Buildings", buildings({{BuildingType::Library, 0}})}},
         quest(80, 0, 104),
         true,
         false},
        {"80: workshop",
         {{"Buildings", buildings({{BuildingType::Workshop, 2}})}},
         quest(80, 0, 101),
         true,
         true},
        {"80: distillery missing", {}, quest(80, 0, 107), true, false},
        {"80: specialty owned", {}, quest(80, 0, 102), true, true},
        {"80: specialty not owned", {}, quest(80, 0, 103), true, false},
        {"80: other id", {}, quest(80, 0, 112), true, true},
        {"92: distillery too low",
         {{"Buildings", buildings({{BuildingType::Distillery, 2}})}},
         quest(92, 0, 3),
         false,
         false},
        {"92: distillery",
         {{"Buildings", buildings({{1, 1}, {BuildingType::Distillery, 3}})}},
         quest(92, 0, 3),
         false,
         true},
        {"92: none", {{"Buildings", buildings({{1, 9}})}}, quest(92, 0, 3), false, false},
        {"92: no buildings at all", {}, quest(92, 0, 3), false, false},
        {"101: blacksmith too low",
         {{"Buildings", buildings({{BuildingType::Blacksmith, 1}})}},
         quest(101, 0, 2),
         false,
         false},
        {"101: none", {}, quest(101, 0, 2), false, true},
        {"110: none", {}, quest(110, 2, 0), false, false},
        {"110: training ground",
         {{"Buildings", buildings({{BuildingType::TrainingGround, 2}})}},
         quest(110, 2, 0),
         false,
         true},
        {"123: below the dispatch level", {{"Lv", 5}}, quest(123, 0, 0), false, false},
        {"123: at it", {{"Lv", 6}}, quest(123, 0, 0), false, true},
        {"other type", {{"Lv", 1}}, quest(30, 1, 3), false, true},
    };
    // Makes id 102 pass and id 103 fail in the type 80 cases.
    ownedSpecialties = {102};
    for (const auto& c : cases) {
        // Storing afresh for each case keeps the buildings and levels of one row out of the next.
        store(c.user);
        menu = c.menu;
        EXPECT_EQ(validator->checkQuest(c.quest), c.available) << c.what;
    }
}

}  // namespace
