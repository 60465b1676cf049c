#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "cls/utils/MyLabel.hpp"
#include "libs/model/WorldModel.hpp"
#include "libs/service/DispatchService.hpp"
#include "platform/display/Shapes.hpp"
#include "ui/control/PopupScene.hpp"

class Client;

namespace ui::popup {

// One region the player owns (`selMapId` of `selectedWorld`): its name, the hero levels it suits, its
// regional features, its hourly yields (raised by the hero dispatched there) and that hero with the time
// left. Its buttons move to the region's own map and start a dispatch there. Redrawn on every entry.
class FeudatoryInfo : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.FeudatoryInfo";
    static constexpr const char* kFaceBackground = "res/image/ui/common/hero_face_bg.png";
    static constexpr double kFaceBackgroundSize = 180, kFaceSize = 120, kCircleRadius = 90;
    static constexpr double kCircleTappable = 0.01;

    explicit FeudatoryInfo(Client& client);

    // Everything again from the user record and the static rows.
    void updateView();

    const cls::utils::Label* title() const { return title_.get(); }
    const cls::utils::Label* levelLine() const { return level_.get(); }
    const cls::utils::Label* yields() const { return yields_.get(); }
    const cls::utils::Label* status() const { return status_.get(); }
    const std::array<std::shared_ptr<cls::utils::Label>, 3>& heroLines() const { return heroLines_; }
    const platform::Shape* faceCircle() const { return circle_.get(); }
    const platform::DisplayObject* heroPicture() const { return heroPicture_.get(); }
    control::MyButton* moveButton() const { return move_.get(); }
    control::MyButton* dispatchButton() const { return dispatch_.get(); }
    // The feature entries shown (one group each).
    const std::vector<std::shared_ptr<platform::Group>>& features() const { return features_; }
    // Whether the circle and the dispatch button start a dispatch now.
    bool dispatchArmed() const { return circleTap_ != 0; }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    struct Dispatched {
        nlohmann::json hero;
        int64_t remain = 0;  // seconds left at the last user record
    };
    int regionId() const;
    std::optional<Dispatched> dispatchOf(int region) const;
    void showFeatures(int region);
    void showHero(const Dispatched& dispatched);
    void armDispatch(bool armed);
    void placeButtons(bool withDispatch);
    void moveToRegion();
    void startDispatch();

    Client& client_;
    libs::model::WorldModel world_;
    libs::service::DispatchService dispatches_;
    std::shared_ptr<cls::utils::Label> title_, level_, yields_, status_;
    std::array<std::shared_ptr<cls::utils::Label>, 3> heroLines_;
    std::shared_ptr<platform::Image> faceBackground_;
    std::shared_ptr<platform::Shape> circle_;
    std::shared_ptr<platform::DisplayObject> heroPicture_;
    std::shared_ptr<control::MyButton> move_, dispatch_;
    std::vector<std::shared_ptr<platform::Group>> features_;
    platform::ListenerId circleTap_ = 0, dispatchTap_ = 0;
    double moveX_ = 0;
    // Where the first and the second feature entry go.
    std::array<double, 2> featureX_{};
    double featureY_ = 0;
};

}  // namespace ui::popup
