#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/HeroItemService.hpp"
#include "libs/service/UseElixirService.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/control/SlotInven.hpp"

class Client;

namespace ui::popup {

// Applying an elixir of the inventory to an equipment item of the inventory: the equipment panel, the elixir
// panel, a strip of the active panel's category, the rules that block an application, and "UseElixir".
class UseElixir : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.UseElixir";
    static constexpr double kStripWidth = 920;
    static constexpr double kSlotStep = 92;

    explicit UseElixir(Client& client);

    void loadInventory();
    void updateView();
    // Panel 1 (equipment) or 2 (elixir).
    void tap(int panel);
    void tapSlot(std::size_t index);
    void apply();

    int activePanel() const { return active_; }
    const std::optional<nlohmann::json>& chosenEquipment() const { return equipment_; }
    const std::optional<nlohmann::json>& chosenElixir() const { return elixir_; }
    const std::vector<std::shared_ptr<control::SlotInven>>& stripSlots() const { return slots_; }
    control::MyButton* useButton() const { return use_.get(); }
    const cls::utils::Label* requirementLine() const { return line_.get(); }
    bool requirementShown() const { return bar_ && bar_->isVisible(); }
    // The text lines and the prompt of a panel (1 or 2).
    const cls::utils::Label* panelLines(int panel) const;
    const cls::utils::Label* panelPrompt(int panel) const;
    bool selectionShown() const { return select_ && select_->isVisible(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    struct Panel {
        std::shared_ptr<platform::Group> view;
        std::shared_ptr<platform::Image> icon;
        std::shared_ptr<cls::utils::Label> name, lines, prompt;
    };
    void pagesArrived();
    void rebuildStrip();
    void showIcon(Panel& panel, const nlohmann::json& itemId);
    void fillEquipment();
    void fillElixir();
    // The elixir level of an elixir row's id; none without a row.
    std::optional<int> elixirLevel(int elixirId) const;
    // The chosen equipment looked up in the fresh page: dropped when its slot holds another item now.
    void keepEquipmentInStep();

    Client& client_;
    libs::service::HeroItemService items_;
    libs::service::UseElixirService service_;
    nlohmann::json equipmentPage_ = nlohmann::json::array();
    nlohmann::json elixirPage_ = nlohmann::json::array();
    int active_ = 1;
    std::optional<nlohmann::json> equipment_, elixir_;
    Panel panels_[2];
    std::shared_ptr<platform::Shape> highlight_, bar_;
    std::shared_ptr<cls::utils::Label> line_;
    std::shared_ptr<control::MyButton> use_;
    std::shared_ptr<platform::ScrollView> strip_;
    std::shared_ptr<platform::Image> select_;
    std::vector<std::shared_ptr<control::SlotInven>> slots_;
    std::vector<nlohmann::json> shown_;
};

}  // namespace ui::popup
