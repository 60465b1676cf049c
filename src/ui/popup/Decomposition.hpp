/*
 * Declares a popup scene that lists inventory entries, lets one be chosen and decomposes it, and
 * that can also be driven as a tutorial step. The entries are kept as JSON and the choice as an
 * optional index into them, so both have to be replaced together. The widgets are shared pointers
 * held here, which lets the accessors expose them without passing on ownership.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/DecompositionService.hpp"
#include "libs/service/HeroItemService.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/TutorialStepScreen.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/control/SlotInven.hpp"

class Client;

namespace ui::popup {

// The Blacksmith's decomposition: a strip of the equipment of the inventory, the chosen item's wear level,
// effects and elixir, and "Decomposition". An item whose elixir is above the Blacksmith's level is refused.
class Decomposition : public control::PopupScene, public TutorialStepScreen {
  public:
    static constexpr const char* kSceneName = "ui.popup.Decomposition";
    static constexpr double kStripWidth = 920;
    static constexpr double kSlotStep = 92;

    explicit Decomposition(Client& client);

    void load();
    void select(std::size_t index);
    void decompose();
    void tutorialStep(int action) override;

    const std::vector<nlohmann::json>& entries() const { return entries_; }
    std::optional<std::size_t> selected() const { return selected_; }
    // Non-owning, and null until the button has been created.
    control::MyButton* executeButton() const { return execute_.get(); }
    // The pointer is tested first, so this is also false before the notice label exists.
    bool lowLevelShown() const { return notice_ && notice_->isVisible(); }
    const cls::utils::Label* hint() const { return hint_.get(); }
    const cls::utils::Label* details() const { return details_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    int blacksmithLevel() const;
    void clearDetails();

    // Kept by reference: the Client must outlive this scene.
    Client& client_;
    libs::service::HeroItemService items_;
    libs::service::DecompositionService service_;
    std::vector<nlohmann::json> entries_;
    // Empty means no choice, which keeps index 0 usable for the first entry.
    std::optional<std::size_t> selected_;
    bool stripReady_ = false;
    std::function<void()> onListLoaded_;
    std::shared_ptr<platform::ScrollView> strip_;
    std::vector<std::shared_ptr<control::SlotInven>> slots_;
    std::shared_ptr<platform::Image> icon_;
    std::shared_ptr<cls::utils::Label> name_, details_, hint_, notice_;
    std::shared_ptr<control::MyButton> execute_;
};

}  // namespace ui::popup
