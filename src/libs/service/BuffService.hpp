#pragma once

#include <vector>

#include "libs/model/TownModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The town's timed effects and the features of the owned regions.
class BuffService : public GameService {
  public:
    explicit BuffService(const libs::model::ModelContext& context) : model_(context) {}

    // The bare list of active town effects {`Id`, `RemainTime`}, as it came.
    void getTownEffects(ServiceCallback callback);
    // The "RFEATURE" texts of the regions' features, region by region in list order, each with `region`,
    // the name of its region.
    platform::Rows getFeature(const std::vector<int>& regionIds) const;

  private:
    libs::model::TownModel model_;
};

}  // namespace libs::service
