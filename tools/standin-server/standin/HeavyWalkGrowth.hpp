#pragma once

#include <cstdint>
#include <string>

#include "standin/GameState.hpp"
#include "standin/StaticData.hpp"

namespace standin {

// How far a character is grown for the walk over the heaviest screens.
struct HeavyWalkGrowth {
    int townLevel = 10;    // opens the region map, the world map and the trade market
    int friends = 1000;    // characters of their own, on the character's friend list
    int offers = 10;       // sell offers of the market's first good, by those friends
    std::int64_t now = 0;  // seconds since the epoch: when the offers were registered
};

// Grows the character `name` of game server `serverId` so that every heavy screen can be reached from the
// town, again and again: the town level with its palace and a market place on the first inner site, a first
// hero leading a formation that no NPC of a region withstands with war orders and gems (for the region
// map's search again) to spare, every quest claimed (no quest's completion comes up), the friends and the
// offers. Run on a character made by the
// way in; throws std::runtime_error when there is none of that name.
void growForHeavyWalk(GameState& state, const StaticData& data, int serverId, const std::string& name,
                      const HeavyWalkGrowth& growth);

}  // namespace standin
