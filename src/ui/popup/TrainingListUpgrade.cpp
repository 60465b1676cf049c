/*
 * Supplies the training side of the level upgrade dialog: the base class's hooks are answered from
 * the client's shared selection, its texts and one training service. That service learns the
 * town's buildings through a function that looks the town up when called.
 */
#include "ui/popup/TrainingListUpgrade.hpp"

#include "Client.hpp"
#include "ui/Town.hpp"

namespace ui::popup {

libs::service::TrainingUpgradeService::TownBuildings townBuildingsOf(Client& client) {
    return [&client] {
        std::vector<nlohmann::json> buildings;
        const Town* town = Town::find(client.platform.loop.scenes());
        if (!town) return buildings;
        // A site without a building adds an empty object, so positions in the result still match
        // the site order.
        for (const auto& site : town->getBuildingList())
            buildings.push_back(site ? site->record : nlohmann::json::object());
        return buildings;
    };
}

TrainingListUpgrade::TrainingListUpgrade(Client& client)
    : LevelUpgrade(client, "TRAININGLISTUPGRADE"),
      service_(libs::model::ModelContext::of(client), townBuildingsOf(client)) {}

LevelUpgrade::Selection TrainingListUpgrade::selection() const {
    const auto& selected = client_.var.selectedTraining;
    // Without a selection this gives id 0, level 0 and an empty name; id 0 is itself a training,
    // so the selection must be set before the dialog opens.
    return {selected.id.value_or(0), selected.level.value_or(0), selected.name.value_or("")};
}

void TrainingListUpgrade::quote(int id, libs::service::ServiceCallback callback) {
    service_.getResourceTrain(id, std::move(callback));
}

void TrainingListUpgrade::raise(int id, libs::service::ServiceCallback callback) {
    service_.training(id, std::move(callback));
}

std::string TrainingListUpgrade::actionText() const {
    return client_.text.getName("UI", "TEXT_TRAINING");
}

std::optional<std::vector<std::string>> TrainingListUpgrade::requirements(int id, int level) const {
    auto info = service_.getResourceInfo(id, level);
    if (!info.v) return std::nullopt;
    return std::move(info.arr);
}

std::string TrainingListUpgrade::effectText(int id, int level) const {
    return service_.getTrainingEffect(id, level);
}

std::function<void()>& TrainingListUpgrade::tutorialClose() {
    return client_.hooks.tutorial.TrainClose;
}

}  // namespace ui::popup
