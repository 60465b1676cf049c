#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/HeroItemService.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/TutorialStepScreen.hpp"
#include "ui/control/HeroFace.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/control/SlotHero.hpp"
#include "ui/control/SlotInven.hpp"
#include "ui/control/Tooltip.hpp"

class Client;

namespace ui::popup {

// The item tab of the hero window: one hero's stats and six equipment slots above the player's inventory in
// four categories; the item tooltip wears, takes off, sells and uses items, and the plus button extends the
// category shown for gems.
class HeroItem : public control::PopupScene, public TutorialStepScreen {
  public:
    static constexpr const char* kSceneName = "ui.popup.HeroItem";
    static constexpr double kStripWidth = 920;
    static constexpr double kSlotStep = 92;
    static constexpr int kCategories = 4;

    explicit HeroItem(Client& client);
    ~HeroItem() override;

    // Category plus 1 (1..4; none means 1): remembers the category and asks for its page.
    void loadInven(std::optional<int> categoryPlusOne = std::nullopt);
    void setInvenItem(const std::vector<nlohmann::json>& items, int category);
    // A hero record (with `ClassId`) or nothing: the carousel's current choice.
    void setHero(const nlohmann::json* hero = nullptr);
    void setHeroItem(const nlohmann::json& items);
    void updateView(bool keepList);
    void updateHeroList();
    // A category button's id (category plus 1).
    void tap(int buttonId);
    void tutorialStep(int action) override;

    int category() const { return category_; }
    int invenSize() const { return invenSize_; }
    double stripOffset() const { return stripOffset_; }
    const nlohmann::json& currentHero() const { return currentHero_; }
    const std::vector<std::shared_ptr<control::SlotInven>>& invenSlots() const { return invenSlots_; }
    control::SlotHero* equipmentSlot(int slot) const;
    control::MyButton* categoryButton(int category) const;
    control::MyButton* extendButton() const { return extend_.get(); }
    const cls::utils::Label* countLabel() const { return count_.get(); }
    const cls::utils::Label* nameLabel() const { return name_.get(); }
    const cls::utils::Label* classLabel() const { return class_.get(); }
    const std::vector<std::shared_ptr<cls::utils::Label>>& valueLabels() const { return values_; }
    control::Tooltip& tooltip() { return tooltip_; }
    control::HeroFace* carousel() const { return carousel_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void stopRunning(control::BasePopup& frame) override;
    void goBack() override;

  private:
    // The static item row of an entry joined with the entry's slot, elixir and amount, for the tooltip.
    nlohmann::json prepare(const nlohmann::json& entry, int itemId) const;
    void rememberOffset();
    void highlight(int category);
    void onEquipmentTap(const control::SlotHero& slot);
    void onInvenTap(const std::shared_ptr<control::SlotInven>& slot);
    void showTooltip(const nlohmann::json& item, bool takeOff, std::optional<bool> wearable,
                     const nlohmann::json* worn, std::function<void(const control::TooltipChange&)> onChange);
    void onCommand(const control::TooltipChange& change);
    void sell(const nlohmann::json& item);
    void use(const nlohmann::json& item);
    void wear(const nlohmann::json& item);
    void takeOff(int equipmentSlot);
    // A successful swap: the new records stored, the equipment category loaded and the hero shown again.
    void swapped(const nlohmann::json& reply);
    void extend();
    int heroCount() const;

    Client& client_;
    libs::service::HeroItemService service_;
    control::Tooltip tooltip_;
    nlohmann::json currentHero_;
    int invenSize_ = 0;
    int category_ = 0;       // the category last asked for
    int shownCategory_ = 0;  // the category the strip shows, which a sale and an extension act on
    double stripOffset_ = 0;
    // Counts the page requests, so that only the reply of the latest one is drawn.
    int pageRequest_ = 0;
    std::optional<int> pendingTap_;  // a tutorial step's category, chosen once the entry has run
    std::weak_ptr<control::SlotInven> selected_;
    std::shared_ptr<control::HeroFace> carousel_;
    std::shared_ptr<cls::utils::Label> name_, class_, count_;
    std::vector<std::shared_ptr<cls::utils::Label>> values_;
    std::vector<std::shared_ptr<control::SlotHero>> equipment_;
    std::vector<std::shared_ptr<control::MyButton>> categoryButtons_;
    std::shared_ptr<control::MyButton> extend_;
    std::shared_ptr<platform::Group> figure_;
    std::shared_ptr<platform::ScrollView> strip_;
    std::vector<std::shared_ptr<control::SlotInven>> invenSlots_;
};

}  // namespace ui::popup
