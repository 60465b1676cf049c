#pragma once

#include <functional>
#include <string>
#include <vector>

#include "libs/model/TrainingUpgradeModel.hpp"
#include "libs/service/GameService.hpp"
#include "libs/service/RequirementText.hpp"

namespace libs::service {

// The training list and the training level-up popup: the level-up, its cost quote, the requirement and effect
// texts of a level, and the lock of a level whose building requirement the town does not meet.
class TrainingUpgradeService : public GameService {
  public:
    // The building records ({Type, MainLv}) of the town's sites in site order; empty without a town.
    using TownBuildings = std::function<std::vector<nlohmann::json>()>;

    TrainingUpgradeService(const libs::model::ModelContext& context, TownBuildings townBuildings)
        : model_(context), context_(context), townBuildings_(std::move(townBuildings)) {}

    // "Training": training id. The user record on success, else the code.
    void training(int trainingId, ServiceCallback callback);
    // "GetResourceTrain": training id. The quote as it came.
    void getResourceTrain(int trainingId, ServiceCallback callback);

    // The requirement texts of a level (an item as "<item>(<count><unit word>)").
    LevelRequirements getResourceInfo(int trainingId, int level) const;
    // The "TRAIN" effect text of a level: |efvalue1| times 100.
    std::string getTrainingEffect(int trainingId, int level) const;
    // True when a building the level requires stands in the town below the required level. Other kinds of
    // requirement, and a building no site holds, never lock.
    bool getValidation(int trainingId, int level) const;

  private:
    libs::model::TrainingUpgradeModel model_;
    libs::model::ModelContext context_;
    TownBuildings townBuildings_;
};

}  // namespace libs::service
