/*
 * Builds the two alchemy commands, both without values; being static, they need no model instance
 * to create.
 */
#pragma once

#include "libs/model/GameModel.hpp"

namespace libs::model {

// The alchemy experiment's commands.
class AlchemizeModel : public GameModel {
  public:
    using GameModel::GameModel;

    static Command getResourceAlchemy() { return {"GetResourceAlchemy", {}}; }
    static Command alchemize() { return {"Alchemize", {}}; }
};

}  // namespace libs::model
