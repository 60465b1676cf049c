#pragma once

#include <cstddef>
#include <optional>

#include "libs/service/TrainingUpgradeService.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/popup/LevelRowList.hpp"

class Client;

namespace ui::popup {

// The Training Ground's four trainings (ids 0 to 3) with their levels from the user record, each locked
// while the town does not hold a building its next level asks for; a tap opens the training upgrade dialog.
// Rebuilt from the user record on every entry; it sends no command of its own.
class TrainingList : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.TrainingList";
    static constexpr double kGap = 5;
    static constexpr int kTrainings = 4;

    explicit TrainingList(Client& client);

    void tapRow(std::size_t index);

    const LevelRowList& list() const { return list_; }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    Client& client_;
    libs::service::TrainingUpgradeService service_;
    LevelRowList list_;
    std::optional<std::size_t> filled_;  // the row whose slot shows the selection colour
};

}  // namespace ui::popup
