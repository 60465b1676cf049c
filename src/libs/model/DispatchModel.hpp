#pragma once

#include "libs/model/GameModel.hpp"

namespace libs::model {

// Dispatching a hero to an owned region.
class DispatchModel : public GameModel {
  public:
    using GameModel::GameModel;

    // `option` 0 the plain dispatch, 1 to 3 the gem-paid bonuses.
    static Command dispatchStart(int heroId, int regionId, int hours, int option) {
        return {"DispatchStart", {heroId, regionId, hours, option}};
    }
    static Command dispatchEnd(int heroId, int regionId) { return {"DispatchEnd", {heroId, regionId}}; }
    static Command dispatchReturn(int heroId, int regionId) { return {"DispatchReturn", {heroId, regionId}}; }
};

}  // namespace libs::model
