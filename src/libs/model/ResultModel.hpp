#pragma once

#include "libs/model/GameModel.hpp"

namespace libs::model {

// The outcomes of donations and patrols.
class ResultModel : public GameModel {
  public:
    using GameModel::GameModel;

    // The t_SDBless row of a blessing (`csid`, `rewardid`).
    std::optional<platform::Row> getBlessResult(int id) const;
    // The t_SDPatrol row of a patrol result (`csid`, `rwtype1`, `rwvalue1`).
    std::optional<platform::Row> getPatrolResult(int id) const;
};

}  // namespace libs::model
