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

struct Registration {
    int where = 0;  // the arena type or the race war's region
    std::int64_t heroId = 0;
    int wins = 0;
};

std::optional<Registration> arenaEntry(Character& character);
std::optional<Registration> raceWarEntry(Character& character);
// Registers the hero (which takes the mode's hero state) or CommandError when one is registered already.
void registerArena(Character& character, int arenaType, std::int64_t heroId);
void registerRaceWar(Character& character, int regionId, std::int64_t heroId);
// Ends a registration; the hero is idle again. Nothing happens without one.
void leaveArena(Character& character);
void leaveRaceWar(Character& character);

// The record of the arena registration {TypeId, HeroId, Wins, Defeats, Point, SuccessiveWin}; empty without
// one.
nlohmann::json arenaRecord(Character& character);
void recordArenaBattle(Character& character, bool won);
// Keeps the outcome of a race-war battle for "BaseWarResult".
void recordRaceWarBattle(Character& character, const nlohmann::json& battleRecord);
// {ECode, h, Win, BPoint} of the last race-war battle since registering; null when there was none.
nlohmann::json raceWarResult(Character& character);

}  // namespace standin::combat
