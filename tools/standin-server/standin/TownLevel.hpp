#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "standin/StaticData.hpp"

// The town level (`Lv` of the user record) and its experience (`Exp` of `ExpMax`): what the player's deeds
// earn and how the level rises. The palace's level is the town level, and the inner building sites open
// with it.
namespace standin::players {

// Experience earned by a finished construction or upgrade (per level reached), a claimed quest and a won
// battle.
inline constexpr std::int64_t kBuildingExp = 20;
inline constexpr std::int64_t kQuestExp = 30;
inline constexpr std::int64_t kBattleExp = 25;

// The experience that fills the gauge of a town level.
std::int64_t expToNextLevel(int level);

// Adds experience: each full gauge raises the level, with the new level's `ExpMax`, until the cap `LvMax`,
// where the gauge stays full.
void gainTownExp(nlohmann::json& user, std::int64_t exp);

// One more region taken by expansion (`ExpCnt`): the cap becomes "TOWN_LV_MAX_INIT" plus "TOWN_LV_MAX_EXP"
// for each expansion, at most "TOWN_LV_MAX", as the expansion's offer says; a gauge full at the old cap
// counts.
void raiseLevelCap(nlohmann::json& user, const StaticData& data);

// Sets the town level with the palace and the open inner sites following it.
void setTownLevel(nlohmann::json& user, int level);

}  // namespace standin::players
