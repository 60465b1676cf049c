#pragma once

#include <cstdint>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// The gem-paid actions shared by many screens.
class CommonModel : public GameModel {
  public:
    using GameModel::GameModel;

    static Command coinAction(int actId) { return {"CoinAction", {actId}}; }
    // The parameter is the building id of a production reset or the hero id of a rebirth revert.
    static Command coinActionPrm(int actId, int64_t param) { return {"CoinActionPrm", {actId, param}}; }

    // The t_SDCoin row of an action id; `coin` is its price in gems.
    std::optional<platform::Row> getCoin(int actId) const;
};

}  // namespace libs::model
