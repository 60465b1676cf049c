#pragma once

#include "libs/model/EventModel.hpp"

namespace libs::service {

// The timed events of the static data; sends nothing.
class EventService {
  public:
    explicit EventService(const libs::model::ModelContext& context) : model_(context) {}

    platform::Rows getEventData(int otype) const { return model_.getEventData(otype); }

  private:
    libs::model::EventModel model_;
};

}  // namespace libs::service
