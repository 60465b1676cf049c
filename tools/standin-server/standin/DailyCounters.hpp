#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "standin/GameState.hpp"

// The day's counters of the user record's `CountAct`: a list of {Count, Remain}, every count starting again
// on a new day of the server's clock.
namespace standin::daily {

inline constexpr std::size_t kFriendGifts = 0;
inline constexpr std::size_t kGatewayEntries = 1;
inline constexpr std::size_t kMessengerBonuses = 2;
inline constexpr std::size_t kProduceResets = 4;
inline constexpr std::size_t kHardcoreEntries = 5;

// The counter list of a new character.
nlohmann::json freshCounters();
// Entry `index` of `CountAct` on the day `today` (yyyymmdd); the list is made or grown as needed. The day
// of the counts is kept with the character's server state.
nlohmann::json& counter(Character& character, std::size_t index, std::int64_t today);

}  // namespace standin::daily
