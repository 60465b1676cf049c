#pragma once

#include <optional>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// Rebirth bonuses and requirements; "Rebirth" is sent through this instance.
class RebirthModel : public GameModel {
  public:
    using GameModel::GameModel;

    static Command rebirth(int heroId) { return {"Rebirth", {heroId}}; }

    // The t_SDRebirth row of a hero class (`bonusmin`, `bonusmax`).
    std::optional<platform::Row> getRebirth(int classId) const;
    // The t_SDRebirthReq row of a class and the rebirths done (`lv`, `point`).
    std::optional<platform::Row> getRebirthReq(int classId, int rebirthCount) const;
};

}  // namespace libs::model
