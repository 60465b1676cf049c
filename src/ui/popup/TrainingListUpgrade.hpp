#pragma once

#include "libs/service/TrainingUpgradeService.hpp"
#include "ui/popup/LevelUpgrade.hpp"

namespace ui::popup {

// Raises the selected training by one level with "GetResourceTrain" and "Training".
class TrainingListUpgrade : public LevelUpgrade {
  public:
    explicit TrainingListUpgrade(Client& client);

  protected:
    Selection selection() const override;
    void quote(int id, libs::service::ServiceCallback callback) override;
    void raise(int id, libs::service::ServiceCallback callback) override;
    std::string actionText() const override;
    std::optional<std::vector<std::string>> requirements(int id, int level) const override;
    std::string effectText(int id, int level) const override;
    std::function<void()>& tutorialClose() override;

  private:
    libs::service::TrainingUpgradeService service_;
};

// The building records ({Type, MainLv}) of the town scene's sites in site order; none without a town.
libs::service::TrainingUpgradeService::TownBuildings townBuildingsOf(Client& client);

}  // namespace ui::popup
