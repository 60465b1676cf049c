/*
 * Keeps a character's arena and race-war registrations as JSON records in the server state, under
 * one key per mode. enter and leave change the record and the hero's State together, and enter
 * refuses a second registration in either mode. The battle functions update counters inside an
 * existing record and do nothing without one. The public functions supply the mode and its fields
 * and leave the rest to the shared helpers.
 */
#include "standin/CombatModes.hpp"

#include "standin/ArmyErrorCode.hpp"
#include "standin/ArmyState.hpp"
#include "standin/CommandTable.hpp"

namespace standin::combat {
namespace {

constexpr const char* kArena = "Arena";
constexpr const char* kRaceWar = "RaceWar";

// The record of a mode, or nothing without a registration.
nlohmann::json* record(Character& character, const char* mode) {
    nlohmann::json& state = army::serverState(character);
    // find adds no key, unlike the [] used in enter and leave, which can leave a null behind; the
    // is_object test reads that null as no registration.
    const auto it = state.find(mode);
    return it != state.end() && it->is_object() ? &*it : nullptr;
}

// whereKey names the field that holds the place, TypeId or RegionId. The result is a snapshot, so
// wins counted later do not show up in it.
std::optional<Registration> entry(Character& character, const char* mode, const char* whereKey) {
    const nlohmann::json* found = record(character, mode);
    if (!found) return std::nullopt;
    return Registration{found->value(whereKey, 0), found->value("HeroId", std::int64_t{0}),
                        found->value("Wins", 0), found->value("Period", std::int64_t{0})};
}

void enter(Character& character, const char* mode, nlohmann::json record, int heroState) {
    nlohmann::json& state = army::serverState(character);
    // Both modes are tested whichever one is entered. These checks and the idle check come before
    // the writes, so a refusal leaves the hero's State and the records as they were.
    if (state[kArena].is_object() || state[kRaceWar].is_object())
        throw CommandError{ecode::army::AlreadyRegistered};
    nlohmann::json& hero = army::hero(character, record.value("HeroId", std::int64_t{0}));
    army::requireIdle(hero);
    hero["State"] = heroState;
    state[mode] = std::move(record);
}

void leave(Character& character, const char* mode) {
    nlohmann::json& state = army::serverState(character);
    if (!state[mode].is_object()) return;
    const std::int64_t heroId = state[mode].value("HeroId", std::int64_t{0});
    // Searching the list means that a hero no longer in it is passed over and the record is still
    // erased.
    for (auto& hero : character.heroes)
        if (hero.value("Id", std::int64_t{0}) == heroId) hero["State"] = army::kHeroIdle;
    state.erase(mode);
}

}  // namespace

std::optional<Registration> arenaEntry(Character& character) {
    return entry(character, kArena, "TypeId");
}

std::optional<Registration> raceWarEntry(Character& character) {
    return entry(character, kRaceWar, "RegionId");
}

void registerArena(Character& character, int arenaType, std::int64_t heroId, std::int64_t period) {
    enter(character, kArena,
          {{"TypeId", arenaType},
           {"HeroId", heroId},
           {"Period", period},
           {"AState", kChallenger},
           {"Wins", 0},
           {"Defeats", 0},
           {"Point", 0},
           {"SuccessiveWin", 0}},
          army::kHeroInArena);
}

void registerRaceWar(Character& character, int regionId, std::int64_t heroId, std::int64_t period) {
    enter(character, kRaceWar, {{"RegionId", regionId}, {"HeroId", heroId}, {"Period", period}, {"Wins", 0}},
          army::kHeroInRaceWar);
}

void leaveArena(Character& character) {
    leave(character, kArena);
}

void leaveRaceWar(Character& character) {
    leave(character, kRaceWar);
}

nlohmann::json arenaRecord(Character& character) {
    const nlohmann::json* found = record(character, kArena);
    return found ? *found : nlohmann::json::object();
}

// Two wins and then a loss leave Wins 2, Defeats 1, Point 20 and SuccessiveWin 0: a loss ends the
// streak and the seat but takes no points.
void recordArenaBattle(Character& character, bool won) {
    nlohmann::json* arena = record(character, kArena);
    if (!arena) return;
    if (won) {
        (*arena)["Wins"] = arena->value("Wins", 0) + 1;
        (*arena)["SuccessiveWin"] = arena->value("SuccessiveWin", 0) + 1;
        (*arena)["Point"] = arena->value("Point", std::int64_t{0}) + kPointsPerWin;
        (*arena)["AState"] = kChampion;
    } else {
        (*arena)["Defeats"] = arena->value("Defeats", 0) + 1;
        (*arena)["SuccessiveWin"] = 0;
        (*arena)["AState"] = kChallenger;
    }
}

void recordRaceWarBattle(Character& character, const nlohmann::json& battleRecord) {
    nlohmann::json* war = record(character, kRaceWar);
    // Any other Result, or a battle without a registration, changes nothing.
    if (war && battleRecord.value("Result", 0) == 2) (*war)["Wins"] = war->value("Wins", 0) + 1;
}

nlohmann::json takeRaceWarResult(Character& character, bool won) {
    const nlohmann::json* war = record(character, kRaceWar);
    if (!war) return nullptr;
    const nlohmann::json& hero = army::hero(character, war->value("HeroId", std::int64_t{0}));
    // The values go into the reply before leaveRaceWar erases the record that war points to. Three
    // wins give BPoint 30.
    nlohmann::json result = {{"ECode", 0},
                             {"h",
                              {{"Name", hero.value("Name", "")},
                               {"FaceId", hero.value("FaceId", 0)},
                               {"LeadershipMax", hero.value("LeadershipMax", 0)},
                               {"Exp", hero.value("Exp", 0)}}},
                             {"Win", won ? 1 : 0},
                             {"BPoint", war->value("Wins", 0) * kPointsPerWin}};
    leaveRaceWar(character);
    return result;
}

}  // namespace standin::combat
