#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "standin/GameState.hpp"

// A character's registrations in the timed modes (arena, race war) and what their battles leave behind.
namespace standin::combat {

// The opponents the modes field.
inline constexpr const char* kChampionLord = "Arena Champion";
inline constexpr const char* kChampionHero = "Valerian";
inline constexpr const char* kDefenderLord = "Border Warden";
inline constexpr const char* kDefenderHero = "Garrick";

inline constexpr int kChallenger = 1;
inline constexpr int kChampion = 2;
inline constexpr std::int64_t kPointsPerWin = 10;

struct Registration {
    int where = 0;  // the arena type or the race war's region
    std::int64_t heroId = 0;
    int wins = 0;
    std::int64_t period = 0;  // the key of the period registered for (schedule::Period::key)
};

std::optional<Registration> arenaEntry(Character& character);
std::optional<Registration> raceWarEntry(Character& character);
// Registers the hero for the period (the hero takes the mode's hero state) or CommandError when one is
// registered already. An arena hero starts as a challenger.
void registerArena(Character& character, int arenaType, std::int64_t heroId, std::int64_t period);
void registerRaceWar(Character& character, int regionId, std::int64_t heroId, std::int64_t period);
// Ends a registration; the hero is idle again. Nothing happens without one.
void leaveArena(Character& character);
void leaveRaceWar(Character& character);

// The record of the arena registration {TypeId, HeroId, Period, AState, Wins, Defeats, Point,
// SuccessiveWin}; empty without one.
nlohmann::json arenaRecord(Character& character);
// A won challenge takes the champion's seat; a champion that loses is a challenger again.
void recordArenaBattle(Character& character, bool won);
// Counts a won race-war battle.
void recordRaceWarBattle(Character& character, const nlohmann::json& battleRecord);
// The result of the race war registered for, {ECode, h, Win, BPoint}, and the end of the registration.
nlohmann::json takeRaceWarResult(Character& character, bool won);

}  // namespace standin::combat
