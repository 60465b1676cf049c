#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "cls/utils/MyTimeLabel.hpp"
#include "libs/enum/svParam.hpp"
#include "libs/service/BuffService.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/control/PopupScene.hpp"

class Client;

namespace ui::popup {

// The middle tab of the town window: the regional features of every owned region, grouped by region, or the
// timed town effects the server reports, each counting its time down. Every entry starts on the features.
class Buff : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.Buff";
    static constexpr int kRegionFeatureButton = 1, kTownBuffButton = 2;
    static constexpr double kSelectorGap = 6, kSelectorTop = 22;
    static constexpr double kSlotWidth = 515, kSlotHeight = 480, kSlotTop = 85;
    static constexpr double kListWidth = 506, kListHeight = 440;
    static constexpr double kCardWidth = 499, kFeatureCardHeight = 142, kFeatureGap = 10, kEffectGap = 6;

    explicit Buff(Client& client);

    // A purge of the scene stops the countdowns too (the scene is left without its exit then).
    void destroy(platform::Group& view) override;

    // The feature cards of the owned regions, a header before each region's first.
    void showRegionFeature();
    // The effects of a "GetTownEffects" reply, each under its countdown.
    void showTownEffect(const nlohmann::json& effects);
    // Stops and removes the running countdowns.
    void timeLabelsRemove();

    platform::ScrollView* list() const { return list_.get(); }
    const std::vector<std::shared_ptr<cls::utils::MyTimeLabel>>& timeLabels() const { return timeLabels_; }
    control::MyButton* selector(int id) const;

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void stopRunning(control::BasePopup& frame) override;
    void goBack() override;

  private:
    void select(int id);
    void requestTownEffects();
    // A new list in place of the one shown.
    platform::Group& newList();
    std::shared_ptr<platform::Group> featureCard(const platform::Row& feature) const;
    std::shared_ptr<platform::Group> effectCard(int64_t effectId) const;

    Client& client_;
    libs::service::BuffService service_;
    std::shared_ptr<control::MyButton> regionButton_, townButton_;
    libs::enum_::svParam scroll_;
    std::shared_ptr<platform::ScrollView> list_;
    std::vector<std::shared_ptr<cls::utils::MyTimeLabel>> timeLabels_;
    // Counts the selector changes, so that a reply to an earlier choice is dropped.
    int selection_ = 0;
};

}  // namespace ui::popup
