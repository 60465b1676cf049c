/*
 * Keeps an item icon under a dark overlay: `setItem` swaps the icon and hides the overlay, and
 * `isSelected` switches the overlay alone.
 */
#include "ui/control/SlotHero.hpp"

#include "cls/utils/JsonRead.hpp"

namespace ui::control {

std::shared_ptr<SlotHero> SlotHero::create(const libs::utils::MyImage& images) {
    std::shared_ptr<SlotHero> slot(new SlotHero(images));
    slot->overlay_ = platform::Shape::rect(0, 0, kSize, kSize);
    slot->overlay_->setFillColor({0, 0, 0, kOverlayAlpha});
    slot->insert(slot->overlay_);
    return slot;
}

void SlotHero::setItem(const std::optional<nlohmann::json>& entry) {
    if (icon_) icon_->removeSelf();
    icon_.reset();
    entry_ = entry;
    if (entry) {
        // An entry that is not an object or has no `Id` counts as id 0, which still gets an icon.
        const nlohmann::json id =
            entry->is_object() ? entry->value("Id", nlohmann::json(0)) : nlohmann::json(0);
        icon_ = images_.getItem(id, kSize, kSize);
        if (cls::utils::asInt(id) == 0) icon_->setAlpha(kEmptyAlpha);
        // Index 0 puts the icon beneath the overlay, which `create` has already inserted.
        insert(0, icon_);
    }
    overlay_->setVisible(false);
}

void SlotHero::isSelected(bool flag) {
    overlay_->setVisible(flag);
    if (flag) overlay_->toFront();
}

}  // namespace ui::control
