#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/EnchantService.hpp"
#include "libs/service/HeroItemService.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/time/Timers.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"

class Client;

namespace ui::popup {

// The enchanting screen: the equipment of the inventory as a list, the chosen item's next elixir level with
// the materials it takes in the attack or defence direction, and the "Enchant" command. The building the
// screen was opened from caps the level.
class Strengthen : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.Strengthen";
    static constexpr int64_t kMaterialDelayMs = 100;
    static constexpr int64_t kReloadDelayMs = 200;
    static constexpr double kRowStep = 140;
    static constexpr double kRowHeight = 135;
    static constexpr int kMaterials = 4;

    // One list row: the inventory entry with its elixir and elixir level.
    struct Row {
        nlohmann::json entry;
        int slot = 0;
        int elixirId = 0;
        int elixirLevel = 0;
        std::shared_ptr<platform::Group> view;
        std::shared_ptr<platform::Shape> fill;
    };
    // One material of the pane: item id, held, needed.
    struct Material {
        int itemId = 0;
        int64_t held = 0;
        int64_t needed = 0;
        std::shared_ptr<cls::utils::Label> amount;
    };

    explicit Strengthen(Client& client);
    ~Strengthen() override;

    void updateView();
    // Chooses the row (as a tap does) and fills the pane.
    void chooseRow(std::size_t index);
    void setRightView();
    void setDirection(const std::string& tabId);
    void enchant();

    const std::string& tabId() const { return tabId_; }
    int lastSel() const { return lastSel_; }
    const std::vector<Row>& rows() const { return rows_; }
    std::optional<std::size_t> chosen() const { return chosen_; }
    const std::vector<Material>& materials() const { return materials_; }
    control::MyButton* enchantButton() const { return enchant_.get(); }
    const cls::utils::Label* subtitle() const { return subtitle_.get(); }
    bool requirementShown() const { return requirement_ && requirement_->isVisible(); }
    const cls::utils::Label* requirementText() const { return requirementText_.get(); }
    bool loading() const { return loading_ && loading_->isVisible(); }
    platform::ScrollView* list() const { return list_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void entered(control::BasePopup& frame, const platform::SceneParams& params) override;
    void stopRunning(control::BasePopup& frame) override;
    void goBack() override;

  private:
    int elixirLevelOf(int elixirId) const;
    void loadMaterials();
    void rebuildList(const nlohmann::json& materialPage);
    std::shared_ptr<platform::Group> makeRow(Row& row, std::size_t index);
    void send(int direction);
    int buildingLevel() const;

    Client& client_;
    libs::service::HeroItemService items_;
    libs::service::EnchantService enchanting_;
    std::string tabId_ = "off";
    int lastSel_ = -1;
    nlohmann::json equipmentPage_;
    std::map<int, int64_t> held_;
    std::vector<Row> rows_;
    std::optional<std::size_t> chosen_;
    std::vector<Material> materials_;
    std::vector<std::shared_ptr<platform::Group>> materialWidgets_;
    std::shared_ptr<platform::ScrollView> list_;
    std::shared_ptr<platform::Group> pane_, selectFrame_;
    std::shared_ptr<cls::utils::Label> subtitle_, loading_, requirementText_;
    std::shared_ptr<platform::Shape> requirement_;
    std::shared_ptr<control::MyButton> enchant_, attack_, defence_;
    platform::TimerHandle materialTimer_, reloadTimer_;
};

}  // namespace ui::popup
