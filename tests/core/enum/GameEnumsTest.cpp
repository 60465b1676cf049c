/*
 * Pins the numeric ids, string names and small helper functions of the game's enum-like types.
 * Most tests compare constants with literal values, while the rest probe the edges of a mapping or
 * predicate. Only the slot name test needs a text source, which it takes from a local FakeTexts,
 * so the tests are independent of each other.
 */
#include <gtest/gtest.h>

#include "core/enum/FakeTexts.hpp"
#include "libs/enum/BattleType.hpp"
#include "libs/enum/BuildingType.hpp"
#include "libs/enum/CoinAct.hpp"
#include "libs/enum/CooltimeActType.hpp"
#include "libs/enum/CustomEventType.hpp"
#include "libs/enum/DeviceInfo.hpp"
#include "libs/enum/Environment.hpp"
#include "libs/enum/EventType.hpp"
#include "libs/enum/ItemType.hpp"
#include "libs/enum/Platform.hpp"

namespace libs::enum_ {
namespace {

TEST(CoinAct, IdsMatchTheTable) {
    // The sums check that numbered runs are contiguous. Gather1 + 5 being 29 puts Gather1 at 24,
    // right after Stamina6 at 23 and ending just before Patrol1 at 30. Likewise Inven_1 + 3 being
    // 45 puts Inven_1 at 42, right after War6.
    const std::vector<std::pair<int, int>> cases{
        {CoinAct::CT_ARRANGE, 0},      {CoinAct::CT_DONATE, 1},       {CoinAct::CT_PATROL, 6},
        {CoinAct::StaminaFull, 8},     {CoinAct::Dispatch8, 10},      {CoinAct::Dispatch72, 13},
        {CoinAct::ResetRegionMap, 15}, {CoinAct::ResetVisitHero, 17}, {CoinAct::Stamina1, 18},
        {CoinAct::Stamina6, 23},       {CoinAct::Gather1 + 5, 29},    {CoinAct::Patrol1, 30},
        {CoinAct::War1, 36},           {CoinAct::War6, 41},           {CoinAct::Inven_1 + 3, 45},
        {CoinAct::Dispatch2, 46},      {CoinAct::Dispatch4, 48},      {CoinAct::ProduceReset, 49},
        {CoinAct::REBIRTH_REVERT, 50}, {CoinAct::GATEWAY, 51},        {CoinAct::HARDCORE_GATEWAY, 52},
    };
    for (const auto& [value, id] : cases) EXPECT_EQ(value, id);
}

TEST(CooltimeActType, SlotOfEachBuilding) {
    // The three religious buildings share slot 2. Buildings without a cooldown slot give -1, and
    // so does 54, the number just past Temple, which shows that the religious range ends at 53.
    const std::vector<std::pair<int, int>> cases{
        {BuildingType::Warehouse, CooltimeActType::Arrange},
        {BuildingType::Farmhouse, CooltimeActType::CollectTax},
        {BuildingType::Sawmill, CooltimeActType::Log},
        {BuildingType::Furnace, CooltimeActType::Mine},
        {BuildingType::Quarry, CooltimeActType::Quarry},
        {BuildingType::Palace, CooltimeActType::Patrol},
        {BuildingType::Church, 2},
        {BuildingType::Mosque, 2},
        {BuildingType::Temple, 2},
        {BuildingType::Academy, -1},
        {BuildingType::Wall, -1},
        {BuildingType::Windmill, -1},
        {BuildingType::Hero, -1},
        {BuildingType::None, -1},
        {54, -1},
    };
    // The building id is printed on failure because the loop gives every case the same source
    // line.
    for (const auto& [building, slot] : cases)
        EXPECT_EQ(CooltimeActType::getType(building), slot) << building;
    // The table above names most slots by constant on the expected side, so a renumbered constant
    // would still pass there. These literals fix the numbers themselves.
    EXPECT_EQ(CooltimeActType::Arrange, 1);
    EXPECT_EQ(CooltimeActType::Mine, 7);
    EXPECT_EQ(CooltimeActType::CollectTax, 8);
    EXPECT_EQ(CooltimeActType::Patrol, 9);
    EXPECT_EQ(CooltimeActType::Protect, 11);
}

TEST(ItemType, Predicates) {
    struct Case {
        int kind;
        bool equip;
        bool expendable;
    };
    // Equipment is the closed range 0 to 5, tested on both sides with -1 and 6. Expendables are
    // not one range: 10, 12 and 13 qualify, but 11, the skill reset, does not.
    for (const Case& c :
         {Case{-1, false, false}, Case{0, true, false}, Case{5, true, false}, Case{6, false, false},
          Case{10, false, true}, Case{11, false, false}, Case{12, false, true}, Case{13, false, true},
          Case{14, false, false}, Case{100, false, false}, Case{102, false, false}}) {
        EXPECT_EQ(ItemType::isEquip(c.kind), c.equip) << c.kind;
        EXPECT_EQ(ItemType::isExpendable(c.kind), c.expendable) << c.kind;
    }
    EXPECT_EQ(ItemType::ExpendableSkillReset, 11);
    EXPECT_EQ(ItemType::Stuff, 100);
    EXPECT_EQ(ItemType::Recipe, 101);
    EXPECT_EQ(ItemType::Elixir, 102);
}

TEST(ItemType, TypeNameIsTheSlotText) {
    enum_test::FakeTexts texts;
    // This is the only row, so finding it shows that the item kind is turned into the text id "3"
    // under type HEROSLOT. Elixir has no row and yields the blank text " ".
    texts.add("HEROSLOT", "3", {"Sub hand", ""});
    EXPECT_EQ(ItemType::getTypeName(ItemType::EquipSubHand, texts.source()), "Sub hand");
    EXPECT_EQ(ItemType::getTypeName(ItemType::Elixir, texts.source()), " ");
}

TEST(BattleType, Values) {
    EXPECT_EQ(BattleType::NPC, 1);
    EXPECT_EQ(BattleType::PC, 2);
    EXPECT_EQ(BattleType::EXPATION, 3);
    EXPECT_EQ(BattleType::ARENA, 4);
    EXPECT_EQ(BattleType::BWAR, 5);
    EXPECT_EQ(BattleType::CHALLENGE, 6);
    EXPECT_EQ(BattleType::HARDCORECHALLENGE, 7);
}

TEST(CustomEventType, Names) {
    EXPECT_EQ(CustomEventType::CLICK, "CET_CLICK");
    EXPECT_EQ(CustomEventType::CHANGE, "CET_CHANGE");
    EXPECT_EQ(CustomEventType::UPDATE, "CET_UPDATE");
    EXPECT_EQ(CustomEventType::UPDATED, "CET_UPDATED");
    EXPECT_EQ(CustomEventType::UPGRADE, "CET_UPGRADE");
    EXPECT_EQ(CustomEventType::COMPLETE, "CET_COMPLETE");
    EXPECT_EQ(CustomEventType::BUILD, "CET_BUILD");
}

// Review is a member set from the constructor argument, so it can differ between instances;
// PlusFriend is read from the class and is fixed at 1.
TEST(EventType, ReviewComesFromTheStoreReviewType) {
    EXPECT_EQ(EventType(2).Review, 2);
    EXPECT_EQ(EventType(0).Review, 0);
    EXPECT_EQ(EventType::PlusFriend, 1);
}

// The match is case sensitive and anchored at the first character, so a leading space defeats it.
// Inputs shorter than the prefix, including the empty string, must give false.
TEST(DeviceInfo, IPadByTheModelPrefix) {
    EXPECT_TRUE(DeviceInfo::isIPad("iPad"));
    EXPECT_TRUE(DeviceInfo::isIPad("iPad13,4"));
    EXPECT_FALSE(DeviceInfo::isIPad("iPhone"));
    EXPECT_FALSE(DeviceInfo::isIPad("ipad"));
    EXPECT_FALSE(DeviceInfo::isIPad("iPa"));
    EXPECT_FALSE(DeviceInfo::isIPad(""));
    EXPECT_FALSE(DeviceInfo::isIPad(" iPad"));
}

TEST(PlatformAndEnvironment, Names) {
    EXPECT_EQ(Platform::IOS, "iPhone OS");
    EXPECT_EQ(Platform::ANDROID, "Android");
    EXPECT_EQ(Platform::WIN, "Win");
    EXPECT_EQ(Environment::SIMULATOR, "simulator");
    EXPECT_EQ(Environment::DEVICE, "device");
}

}  // namespace
}  // namespace libs::enum_
