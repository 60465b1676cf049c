#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/model/DecompositionModel.hpp"
#include "libs/service/DecompositionService.hpp"
#include "libs/service/HeroItemService.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/TutorialStepScreen.hpp"
#include "ui/control/ComboBox.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/var/SelectedCompose.hpp"

class Client;

namespace ui::popup {

// The Blacksmith's composition: an item level no higher than the Blacksmith's, the equipment of that level
// that a recipe makes, its materials held and needed, and "Composition" with one inventory slot per
// material.
class Composition : public control::PopupScene, public TutorialStepScreen {
  public:
    static constexpr const char* kSceneName = "ui.popup.Composition";
    static constexpr int kMaterials = 3;
    static constexpr double kRowStep = 110;

    // The recipe check of one entry: per material held and needed, the slots to send, and whether it can
    // be made.
    struct Check {
        struct Material {
            int itemId = 0;
            int64_t held = 0;
            int64_t needed = 0;
        };
        std::vector<Material> materials;
        std::vector<int> slot;
        bool canMake = true;
    };
    struct Entry {
        int itemId = 0;
        nlohmann::json row;
        Check check;
        std::shared_ptr<platform::Group> view;
    };
    // Item id to the inventory entries holding it, materials first then equipment, in reply order.
    using InventoryIndex = std::map<int, std::vector<nlohmann::json>>;
    using ElixirLevel = std::function<int(int elixirId)>;

    // The recipe check: the sum held per material and, per material held, the last entry without an elixir,
    // else the one whose elixir has the lowest level (the earliest on a tie).
    static Check getCanMake(const nlohmann::json& recipe, const InventoryIndex& index,
                            const ElixirLevel& level);

    // `selectedCompose` outlives the screen (it survives logouts and purges).
    Composition(Client& client, var::SelectedCompose& selectedCompose);

    void loadList();
    void select(std::size_t index, bool withSound = true);
    void compose();
    void tutorialStep(int action) override;

    const std::vector<Entry>& entries() const { return entries_; }
    std::optional<std::size_t> selected() const { return selected_; }
    const std::vector<int>& slotsToSend() const { return toSend_; }
    control::MyButton* executeButton() const { return execute_.get(); }
    control::ComboBox* levelBox() const { return levelBox_.get(); }
    // The amount labels of the material panel, in material order.
    const std::vector<std::shared_ptr<cls::utils::Label>>& materialAmounts() const { return amounts_; }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    int blacksmithLevel() const;
    void rebuildLevelBox();
    void buildList(const nlohmann::json& materials, const nlohmann::json& equipment);
    std::shared_ptr<platform::Group> makeEntry(Entry& entry, std::size_t index);
    void clearMaterials();

    Client& client_;
    var::SelectedCompose& selectedCompose_;
    libs::service::HeroItemService items_;
    libs::service::DecompositionService service_;
    libs::model::DecompositionModel recipes_;
    std::vector<Entry> entries_;
    std::optional<std::size_t> selected_;
    std::vector<int> toSend_;
    bool listReady_ = false;  // the list of the current load is built
    std::function<void()> onListLoaded_;
    std::shared_ptr<control::ComboBox> levelBox_;
    std::shared_ptr<platform::ScrollView> list_;
    std::shared_ptr<platform::Group> selectFrame_;
    std::vector<std::shared_ptr<platform::Group>> materialWidgets_;
    std::vector<std::shared_ptr<cls::utils::Label>> amounts_;
    std::shared_ptr<control::MyButton> execute_;
};

}  // namespace ui::popup
