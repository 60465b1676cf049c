#pragma once

#include <memory>
#include <optional>

#include "cls/utils/MyLabel.hpp"
#include "libs/enum/CollectedType.hpp"
#include "libs/service/GatheringService.hpp"
#include "platform/display/Image.hpp"
#include "platform/widget/Slider.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/MyGage.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/control/UseMagicGem.hpp"
#include "ui/popup/GatheringCalc.hpp"

class Client;

namespace ui::popup {

// One gathering building: what it yields, the key of the resource, the kind "Gather" sends, its texts, the
// icon of its floating gain and its sound.
struct GatheringKind {
    int building;
    const char* resource;
    int kind;
    const char* textKey;
    libs::enum_::CollectedIcon icon;
    int sound;
};

// The gathering buildings' table; none for another building type.
std::optional<GatheringKind> gatheringKindOf(int buildingType);

// Logging, quarrying, mining and the tax at the selected gathering building: the player chooses how many
// gather orders to spend at once (slider, PLUS and MINUS), sees the stock it would give against the storage
// capacity, and sends one "Gather". The gain floats over the building in the town.
class Gathering : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.Gathering";

    explicit Gathering(Client& client);

    const GatheringCalc& calc() const { return calc_; }
    control::MyButton* executeButton() const { return execute_.get(); }
    control::MyButton* plusButton() const { return plus_.get(); }
    control::MyButton* minusButton() const { return minus_.get(); }
    platform::Slider* slider() const { return slider_.get(); }
    const cls::utils::Label* titleLabel() const { return title_.get(); }
    const cls::utils::Label* ordersLabel() const { return orders_.get(); }
    const cls::utils::Label* amountLabel() const { return amount_.get(); }
    const cls::utils::Label* spendLabel() const { return spend_.get(); }
    const control::MyGage* projectedBar() const { return projected_.get(); }
    const control::MyGage* stockBar() const { return stockBar_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    // Texts, gauge and slider for the count chosen; `projected` moves the projected bar with it.
    void show(bool projected);
    void execute();
    void enableExecute(bool enabled);

    Client& client_;
    libs::service::GatheringService service_;
    GatheringCalc calc_;
    std::optional<GatheringKind> kind_;
    bool sending_ = false;
    std::shared_ptr<control::MyButton> execute_, plus_, minus_;
    std::shared_ptr<control::ProclamationButton> refill_;
    std::shared_ptr<platform::Slider> slider_;
    std::shared_ptr<cls::utils::Label> title_, text_, orders_, amount_, spend_;
    std::shared_ptr<control::MyGage> projected_, stockBar_;
    std::shared_ptr<platform::Image> icon_, goldBack_;
};

}  // namespace ui::popup
