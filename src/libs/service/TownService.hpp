#pragma once

#include <string>

#include "libs/model/BuildingModel.hpp"
#include "libs/model/TownModel.hpp"

namespace libs::service {

// The feature unlock levels and the town's art steps; sends nothing.
class TownService {
  public:
    explicit TownService(const libs::model::ModelContext& context) : town_(context), buildings_(context) {}

    // The user level from which a feature opens (the `val` of "GR_" + feature); null when the data has none.
    nlohmann::json getReqLevel(const std::string& feature) const;
    // The art step of the town background and palace at a user level; null when the data has none.
    nlohmann::json getImgLevel(int level) const { return town_.getImgLevel(level); }

  private:
    libs::model::TownModel town_;
    libs::model::BuildingModel buildings_;
};

}  // namespace libs::service
