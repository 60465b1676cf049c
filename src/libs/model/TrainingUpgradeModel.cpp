/*
 * Fetches the static row for one training at one level, matching both columns together.
 */
#include "libs/model/TrainingUpgradeModel.hpp"

namespace libs::model {

std::optional<platform::Row> TrainingUpgradeModel::getTrainingInfo(int trainingId, int level) const {
    return selectFirst({.from = "t_SDTraining", .equal = {{"id", trainingId}, {"lv", level}}});
}

}  // namespace libs::model
