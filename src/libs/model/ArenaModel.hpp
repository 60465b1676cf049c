#pragma once

#include <optional>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// Arena sessions; the arena commands are sent through this instance.
class ArenaModel : public GameModel {
  public:
    using GameModel::GameModel;

    static Command arenaList() { return {"ArenaList", {}}; }
    // The arena type, or 255 for the arena the player is registered in.
    static Command arenaInfo(int arenaType) { return {"ArenaInfo", {arenaType}}; }
    static Command arenaRegister(int arenaType, int heroId) { return {"ArenaRegister", {arenaType, heroId}}; }
    static Command arenaUnregister() { return {"ArenaUnregister", {}}; }
    static Command getRanking() { return {"GetRanking", {}}; }

    // The t_SDArena rows of an arena type (only the row `id` = slot when a slot is given), in stored order,
    // which is the order of their begin times.
    platform::Rows getArena(int arenaType, std::optional<int> slot = std::nullopt) const;
};

}  // namespace libs::model
