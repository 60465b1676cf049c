/*
 * Builds the two rite commands, both sent without values, for posting through a model instance.
 */
#pragma once

#include "libs/model/GameModel.hpp"

namespace libs::model {

// The race's religious rite.
class ReligionModel : public GameModel {
  public:
    using GameModel::GameModel;

    static Command religion() { return {"Religion", {}}; }
    static Command getResourceReligion() { return {"GetResourceReligion", {}}; }
};

}  // namespace libs::model
