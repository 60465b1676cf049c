#pragma once

#include <functional>

#include "libs/model/GameModel.hpp"
#include "libs/service/InformationService.hpp"
#include "ui/control/PopupScene.hpp"

namespace ui {
class MasterData;
}

namespace ui::popup {

// What the selected building does at its level: for the palace the town grade of the user's level, for any
// other building its effect text at its level. Rebuilt from the selected building on every entry.
class Information : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.Information";
    static constexpr int kPalace = 1;
    static constexpr const char* kTitlePlate = "res/image/ui/popup/pop_title_2.png";

    // `goTown`: back to the town (`goTownFade`).
    Information(const control::ControlContext& context, const ui::MasterData& masterData,
                const libs::model::ModelContext& models, std::function<void()> goTown);

    const cls::utils::Label* title() const { return title_.get(); }
    const cls::utils::Label* description() const { return desc_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    const ui::MasterData& masterData_;
    libs::service::InformationService service_;
    std::function<void()> goTown_;
    std::shared_ptr<cls::utils::Label> title_, desc_;
};

}  // namespace ui::popup
