#pragma once

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "cls/utils/MyLabel.hpp"
#include "libs/utils/MyImage.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"
#include "ui/control/ControlContext.hpp"

namespace ui::control {

// One inventory entry: a frame, the item icon, the amount on a dark badge at the lower left when more than
// one, and a selection frame (only for a slot made with an entry).
class SlotInven : public platform::Group {
  public:
    static constexpr double kSize = 88;
    static constexpr double kIconInset = 4;
    static constexpr double kIconSize = 80;
    static constexpr double kBadgeHeight = 24;
    static constexpr double kBadgeAlpha = 0.6;
    static constexpr double kAmountSize = 18;
    static constexpr const char* kSelectFrame = "res/image/ui/common/hero_inventory_item_slot_select.png";

    static std::shared_ptr<SlotInven> create(const ControlContext& controls,
                                             const libs::utils::MyImage& images,
                                             const std::optional<nlohmann::json>& entry = std::nullopt);

    // Without an entry nothing changes; with one the icon and badge show it and the selection hides.
    void setItem(const std::optional<nlohmann::json>& entry);
    void isSelect(bool flag);
    bool isSelected() const { return select_ && select_->isVisible(); }
    bool hasSelection() const { return select_ != nullptr; }
    const std::optional<nlohmann::json>& entry() const { return entry_; }
    // The amount shown on the badge, "" without one.
    std::string badgeText() const { return amount_ ? amount_->text() : ""; }

  private:
    SlotInven(const ControlContext& controls, const libs::utils::MyImage& images)
        : controls_(controls), images_(images) {}

    const ControlContext& controls_;
    const libs::utils::MyImage& images_;
    std::optional<nlohmann::json> entry_;
    std::shared_ptr<platform::Image> icon_;
    std::shared_ptr<platform::Shape> badge_;
    std::shared_ptr<cls::utils::Label> amount_;
    std::shared_ptr<platform::Image> select_;
};

// The amount an inventory entry shows on its badge: its `Amount` when above 1, else "".
std::string amountBadgeText(const nlohmann::json& entry);

}  // namespace ui::control
