#pragma once

#include <optional>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// Training levels; the training commands ("Training", "GetResourceTrain") are sent through this instance.
class TrainingUpgradeModel : public GameModel {
  public:
    using GameModel::GameModel;

    static Command training(int trainingId) { return {"Training", {trainingId}}; }
    static Command getResourceTrain(int trainingId) { return {"GetResourceTrain", {trainingId}}; }

    // The t_SDTraining row of a training id and level: requirements and efvalue1.
    std::optional<platform::Row> getTrainingInfo(int trainingId, int level) const;
};

}  // namespace libs::model
