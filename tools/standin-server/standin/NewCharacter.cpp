/*
 * Builds the whole JSON record of a new character from constants and a few values of the static
 * data. makeCharacter puts it together, and the helpers in the unnamed namespace each return one
 * nested part of it. Nothing is kept between calls or registered with the world here, so the
 * caller has to store the returned Character. The race picks entries of three-element tables
 * without a range check, so it has to be validated before it gets here.
 */
#include "standin/NewCharacter.hpp"

#include <array>

#include "standin/DailyCounters.hpp"
#include "standin/QuestGiving.hpp"
#include "standin/TownLevel.hpp"

namespace standin {
namespace {

constexpr int kPalace = 1;
constexpr int kNoExpansion = 255;
// Used only when the static data has no TOWN_LV_MAX_INIT value.
constexpr int kDefaultLevelCap = 10;

// What a new character starts with.
constexpr int kStartCoin = 50;
constexpr int kStartGold = 1000;
constexpr int kStartMaterial = 500;  // lumber, stone and iron each
constexpr int kStartStamina = 50;
constexpr int kStaminaMax = 100;
constexpr int kResourceCap = 5000;
constexpr int kOrders = 5;     // gathering, patrol and war orders each
constexpr int kCaravans = 10;  // a new lord's trade caravans
constexpr int kOrdersMax = 10;
constexpr int kHeroesMax = 5;
constexpr int kInnerSites = 8;
// The order is part of the format: resources() copies these by position into ResPerHour, where the
// index alone tells which resource a rate belongs to.
constexpr std::array kHourlyRates = {100, 50, 50, 50, 10};  // gold, lumber, stone, iron, stamina
constexpr std::array kStarterHeroNames = {"Aldric", "Farid", "Wei"};

// Every site gets an entry, built or not, so the array index is the site number. Site 0 holds the
// palace at level 1, and the other 22 have type 0 and level 0.
nlohmann::json buildings() {
    nlohmann::json sites = nlohmann::json::array();
    for (int site = 0; site < kTownSites; ++site) {
        const bool palace = site == 0;
        sites.push_back(
            {{"Type", palace ? kPalace : 0}, {"MainLv", palace ? 1 : 0}, {"Img", palace ? 1 : 0}});
    }
    return sites;
}

// Orders of each sort start at 5 of at most 10, and stamina at 50 of 100. The materials start at
// 500 each, well under the cap of 5000.
nlohmann::json resources() {
    nlohmann::json rates = nlohmann::json::array();
    for (const int rate : kHourlyRates) rates.push_back({{"Value", rate}, {"Effect", 1}});
    return {{"Gold", kStartGold},      {"Lumber", kStartMaterial}, {"Stone", kStartMaterial},
            {"Iron", kStartMaterial},  {"Stamina", kStartStamina}, {"StaminaMax", kStaminaMax},
            {"ResCapa", kResourceCap}, {"ResPerHour", rates},      {"Gather", kOrders},
            {"GatherMax", kOrdersMax}, {"Patrol", kOrders},        {"PatrolMax", kOrdersMax},
            {"War", kOrders},          {"WarMax", kOrdersMax},     {"Upkeep", 0},
            {"UpkeepMax", 0}};
}

// Writes all 11 slots with zeros, so a lookup of slot n at index n - 1 finds an entry even before
// the first action.
nlohmann::json cooltimes() {
    nlohmann::json slots = nlohmann::json::array();
    for (int slot = 0; slot < kCooltimeSlots; ++slot) slots.push_back({{"Count", 0}, {"Remain", 0}});
    return slots;
}

// Items and formation are written at full length with id 0 in each place, so later code can fill a
// slot by index. The face id follows from the race: race 0 gives 1, race 1 gives 11 and race 2
// gives 21.
nlohmann::json starterHero(std::int64_t heroId, int raceId) {
    nlohmann::json items = nlohmann::json::array();
    for (int slot = 0; slot < 6; ++slot) items.push_back({{"Id", 0}});
    nlohmann::json formation = nlohmann::json::array();
    for (int cell = 0; cell < 9; ++cell) formation.push_back({{"Id", 0}, {"Count", 0}});
    return {{"Id", heroId},
            {"NamedId", 0},
            {"Name", kStarterHeroNames[static_cast<std::size_t>(raceId)]},
            {"ClassId", 1},
            {"FaceId", raceId * 10 + 1},
            {"Lv", 1},
            {"Exp", 0},
            {"ExpMax", 100},
            {"Stat", {10, 10}},
            {"StatItem", {0, 0}},
            {"StatBonus", {0, 0}},
            {"LeadershipMax", 100},
            {"LeadershipMaxItem", 0},
            {"SkillSlot", {{"Id", 0}}},
            {"Items", items},
            {"MilFormed", formation},
            {"State", 0},
            {"Rebirth", 0}};
}

}  // namespace

// The result is also used as a bit position in the Regions mask, so it has to stay below 31 for
// the int shift in makeCharacter.
int startRegion(int raceId) {
    constexpr std::array kStartRegions = {3, 7, 16};
    return kStartRegions[static_cast<std::size_t>(raceId)];
}

Character makeCharacter(const StaticData& data, std::int64_t id, std::int64_t heroId, const std::string& guid,
                        const std::string& name, int raceId) {
    const int levelCap = static_cast<int>(data.scalar("TOWN_LV_MAX_INIT").value_or(kDefaultLevelCap));
    // Regions is a bit mask with only the start region set: race 0 gives 1 << 3 = 8, race 1 gives
    // 128 and race 2 gives 65536. DefHeroId has to be the id passed to starterHero below, or the
    // default hero would name one that does not exist.
    nlohmann::json user = {
        {"Id", id},
        {"Name", name},
        {"RaceId", raceId},
        {"Lv", 1},
        {"LvMax", levelCap},
        {"Exp", 0},
        {"ExpMax", players::expToNextLevel(1)},
        {"ExpCnt", 0},
        {"Vip", 0},
        {"Protect", 0},
        {"Point", 0},
        {"HeroCnt", 1},
        {"HeroesMax", kHeroesMax},
        {"DefHeroId", heroId},
        {"Coin", kStartCoin},
        {"CoinCharge", 0},
        {"CoinChargeMax", 0},
        {"CoolTimeAct", cooltimes()},
        {"CoolTimeProduce", nlohmann::json::object()},
        {"CountAct", daily::freshCounters()},
        {"Heroes", nlohmann::json::array()},
        {"LogoutRes", 0},
        {"InnerBldgMax", kInnerSites},
        {"NewsCnt", {{0}, {0}, {0}, {0}}},
        {"ExpRegionId", kNoExpansion},
        {"ExpWarStatus", 0},
        {"Mil", nlohmann::json::array()},
        {"QProgress", quests::firstQuests(data)},
        {"MaxCaravans", kCaravans},
        {"Caravans", kCaravans},
        {"ResearchLv", nlohmann::json::array()},
        {"ResearchLvT", nlohmann::json::array()},
        {"TrainingLv", nlohmann::json::array()},
        {"TownsMax", 1},
        {"Dispatches", nlohmann::json::array()},
        {"Res", resources()},
        {"Buildings", buildings()},
        {"Regions", 1 << startRegion(raceId)},
        {"OneTime", 0},
        {"Challenge", -1},  // no gateway run under way
        {"BigWar", -1},
        {"ChallengeHiScore", 0},
        {"InviteCnt", 0},
    };
    // The hero travels beside the user record, whose own Heroes list stays empty. The explicit
    // json::array makes it a list of one hero.
    return Character{id, guid, std::move(user), nlohmann::json::array({starterHero(heroId, raceId)}), 0, 0};
}

}  // namespace standin
