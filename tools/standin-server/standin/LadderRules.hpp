#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "standin/ArmyState.hpp"
#include "standin/World.hpp"

// The two gateway ladders: the run counters (-1 while no run is under way), the day's entry counters of
// `CountAct`, and the price of a hardcore battle for a corps.
namespace standin::ladder {

inline constexpr int kNoRun = -1;
inline constexpr std::size_t kGatewayEntries = 1;   // `CountAct` index of the gateway's day
inline constexpr std::size_t kHardcoreEntries = 5;  // and of the hardcore gateway's
inline constexpr int kCorpsMaterial = 3001;
inline constexpr int kCorpsWarPoints = 3;  // as the shipped scalar "BigWarWar"

// The day's entry counter, the counter list made when the record has fewer.
nlohmann::json& entryCounter(nlohmann::json& user, std::size_t index);

struct CorpsPrice {
    army::Cost resources;
    std::int64_t materialPieces = 0;
};
CorpsPrice corpsPrice(std::int64_t leadership);
// Takes the price of a battle of the corps: resources, material and war points; refused untouched.
void payCorpsBattle(Character& character, std::int64_t leadership);
// The corps posts of the last hardcore battle, kept with the server state.
void keepCorps(Character& character, const std::vector<std::int64_t>& heroIds);

}  // namespace standin::ladder
