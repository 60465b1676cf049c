#pragma once

#include <optional>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// NPC heroes of the region maps and battles.
class NPCModel : public GameModel {
  public:
    using GameModel::GameModel;

    // Every t_SDNpc column of an NPC with the `name`, `desc1` and `desc2` of its "NPC" text.
    std::optional<platform::Row> getNPC(int npcId) const;
};

}  // namespace libs::model
