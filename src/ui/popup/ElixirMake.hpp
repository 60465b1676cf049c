#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/model/RecipeModel.hpp"
#include "libs/service/HeroItemService.hpp"
#include "libs/service/RecipeService.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"

class Client;

namespace ui::popup {

// Elixir making: the recipe scrolls of the material inventory, the materials the chosen recipe needs held
// and needed, and "CreateElixir", which uses up the scroll.
class ElixirMake : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.ElixirMake";
    static constexpr int kMaterials = 3;
    static constexpr double kRowStep = 100;

    // A recipe scroll: above 8000 and below 8048. An elixir material: 100 to 109 or 11000 to 19999.
    static bool isRecipeScroll(int itemId) { return itemId > 8000 && itemId < 8048; }
    static bool isElixirMaterial(int itemId) {
        return (itemId >= 100 && itemId <= 109) || (itemId >= 11000 && itemId <= 19999);
    }
    // Material item id to the amount held: the last entry of a material counts.
    static std::map<int, int64_t> stockOf(const nlohmann::json& materialPage);

    struct Entry {
        int itemId = 0;
        int slot = 0;
        int64_t amount = 0;
        std::shared_ptr<platform::Group> view;
        std::shared_ptr<cls::utils::Label> amountLabel;
    };
    struct Material {
        int itemId = 0;
        int64_t held = 0;
        int64_t needed = 0;
    };

    explicit ElixirMake(Client& client);

    void load();
    void select(std::size_t index);
    void make();

    const std::vector<Entry>& entries() const { return entries_; }
    std::optional<std::size_t> selected() const { return selected_; }
    const std::vector<Material>& materials() const { return materials_; }
    control::MyButton* executeButton() const { return execute_.get(); }
    bool noScrollShown() const { return noScroll_ && noScroll_->isVisible(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    // Asks for a fresh material page and fills the pane for the entry; `then` runs after.
    void refreshSelection(std::size_t index, std::function<void()> then);
    void fill(std::size_t index, const nlohmann::json& page);
    void afterMaking();

    Client& client_;
    libs::service::HeroItemService items_;
    libs::service::RecipeService service_;
    libs::model::RecipeModel recipes_;
    std::vector<Entry> entries_;
    std::optional<std::size_t> selected_;
    int slotToSend_ = 0;
    std::vector<Material> materials_;
    std::shared_ptr<platform::ScrollView> list_;
    std::shared_ptr<platform::Group> selectFrame_;
    std::shared_ptr<cls::utils::Label> noScroll_;
    std::vector<std::shared_ptr<platform::Group>> materialWidgets_;
    std::shared_ptr<control::MyButton> execute_;
};

}  // namespace ui::popup
