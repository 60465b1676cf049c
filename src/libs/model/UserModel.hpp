#pragma once

#include "libs/model/GameModel.hpp"

namespace libs::model {

// The town grades.
class UserModel : public GameModel {
  public:
    using GameModel::GameModel;

    // The t_SDGrade row of a town level; `innerbldgmax` is the highest inner building site open at it.
    std::optional<platform::Row> getGrade(int level) const;
};

}  // namespace libs::model
