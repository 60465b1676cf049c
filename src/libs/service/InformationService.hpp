#pragma once

#include <string>

#include "libs/model/BuildingModel.hpp"

namespace libs::service {

// The building information popup's effect text; sends nothing.
class InformationService {
  public:
    explicit InformationService(const libs::model::ModelContext& context) : model_(context) {}

    std::string getEffect(int id, int level) const { return model_.getEffect(id, level); }

  private:
    libs::model::BuildingModel model_;
};

}  // namespace libs::service
