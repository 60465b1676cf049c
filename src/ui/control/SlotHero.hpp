#pragma once

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "libs/utils/MyImage.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"

namespace ui::control {

// One equipment slot of a hero: the icon of the worn item (faint for an empty entry), the entry it shows and
// a selection overlay that stands until the first entry is set.
class SlotHero : public platform::Group {
  public:
    static constexpr double kSize = 80;
    static constexpr double kEmptyAlpha = 0.3;
    static constexpr double kOverlayAlpha = 0.4;

    static std::shared_ptr<SlotHero> create(const libs::utils::MyImage& images);

    // Shows the entry's item (at 30% for an `Id` of 0) and remembers it; without one the slot goes blank.
    // Either way the overlay hides.
    void setItem(const std::optional<nlohmann::json>& entry);
    const std::optional<nlohmann::json>& getItem() const { return entry_; }
    void isSelected(bool flag);
    bool overlayShown() const { return overlay_->isVisible(); }
    const platform::Image* icon() const { return icon_.get(); }

    // The equipment slot (0 to 5) the hosting screen gives it.
    int slot = 0;

  private:
    explicit SlotHero(const libs::utils::MyImage& images) : images_(images) {}

    const libs::utils::MyImage& images_;
    std::optional<nlohmann::json> entry_;
    std::shared_ptr<platform::Image> icon_;
    std::shared_ptr<platform::Shape> overlay_;
};

}  // namespace ui::control
