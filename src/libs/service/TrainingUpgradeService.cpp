/*
 * Sends the level-up and its cost quote, and answers questions about a level from the model's
 * rows. The two commands finish in the caller's callback, while the three const methods return at
 * once. Those three first look up the row of a training and level, and each has its own answer
 * when there is none.
 */
#include "libs/service/TrainingUpgradeService.hpp"

#include <cmath>

#include "cls/utils/JsonRead.hpp"

namespace libs::service {

namespace {

using libs::model::TrainingUpgradeModel;

// Whether the first site holding a building of that type stands below the level.
bool buildingBelow(const std::vector<nlohmann::json>& buildings, double type, double level) {
    for (const auto& building : buildings) {
        // The first building of the type decides and the loop ends there: with levels 3 and 9 in
        // site order, a required level of 5 gives true.
        if (cls::utils::jsonNumber(building, "Type", -1) != type) continue;
        return cls::utils::jsonNumber(building, "MainLv", 0) < level;
    }
    return false;
}

}  // namespace

void TrainingUpgradeService::training(int trainingId, ServiceCallback callback) {
    send(model_, TrainingUpgradeModel::training(trainingId), Delivery::userOrCode(), std::move(callback));
}

void TrainingUpgradeService::getResourceTrain(int trainingId, ServiceCallback callback) {
    send(model_, TrainingUpgradeModel::getResourceTrain(trainingId), Delivery::asItCame(),
         std::move(callback));
}

LevelRequirements TrainingUpgradeService::getResourceInfo(int trainingId, int level) const {
    LevelRequirements result;
    // The texts are made only from a row, so `arr` keeps its initial state when `v` is empty.
    result.v = model_.getTrainingInfo(trainingId, level);
    if (result.v)
        result.arr =
            requirementTexts(context_.text, *result.v, context_.text.getName("UI", "TEXT_AMOUNT_UNIT"));
    return result;
}

std::string TrainingUpgradeService::getTrainingEffect(int trainingId, int level) const {
    const auto row = model_.getTrainingInfo(trainingId, level);
    nlohmann::json value;
    // A missing or non-numeric value goes into the text call as null; a stored -0.25 goes in as
    // 25.
    if (row && levelField(*row, "efvalue1").is_number())
        value = std::fabs(levelField(*row, "efvalue1").get<double>()) * 100;
    return context_.text.getDesc2("TRAIN", trainingId, {value});
}

bool TrainingUpgradeService::getValidation(int trainingId, int level) const {
    const auto row = model_.getTrainingInfo(trainingId, level);
    if (!row) return false;
    // An unset provider counts as a town without buildings; calling an empty std::function would
    // throw.
    const std::vector<nlohmann::json> buildings =
        townBuildings_ ? townBuildings_() : std::vector<nlohmann::json>{};
    bool locked = false;
    for (int i = 0; i < kRequirementCount; ++i) {
        const std::string n = std::to_string(i);
        const auto& type = levelField(*row, "reqtype" + n);
        if (!type.is_number_integer() ||
            type.get<int64_t>() != static_cast<int64_t>(RequirementType::Building))
            continue;
        if (buildingBelow(buildings, cls::utils::asNumber(levelField(*row, "reqid" + n), -1),
                          cls::utils::asNumber(levelField(*row, "reqvalue" + n), 0)))
            locked = true;
    }
    return locked;
}

}  // namespace libs::service
