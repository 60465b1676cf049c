#pragma once

#include "libs/model/GameModel.hpp"

namespace libs::model {

// The timed events.
class EventModel : public GameModel {
  public:
    using GameModel::GameModel;

    // Every t_SDEvent row of a type, in stored order.
    platform::Rows getEventData(int otype) const;
};

}  // namespace libs::model
