/*
 * Stacks an inventory cell from back to front: frame, icon, badge, amount, selection. `create`
 * lays down the frame and, given an entry, the selection image, then calls `setItem`, which
 * replaces the icon, badge and amount while frame and selection stay. `isSelect` does nothing in a
 * slot created without an entry, even if one is set later.
 */
#include "ui/control/SlotInven.hpp"

#include "cls/utils/JsonRead.hpp"

namespace ui::control {

std::string amountBadgeText(const nlohmann::json& entry) {
    const int64_t amount = cls::utils::jsonInt(entry, "Amount");
    return amount > 1 ? std::to_string(amount) : "";
}

std::shared_ptr<SlotInven> SlotInven::create(const ControlContext& controls,
                                             const libs::utils::MyImage& images,
                                             const std::optional<nlohmann::json>& entry) {
    std::shared_ptr<SlotInven> slot(new SlotInven(controls, images));
    auto frame = platform::Shape::roundedRect(0, 0, kSize, kSize, 6);
    frame->setFillColor({0.25, 0.16, 0.1, 1});
    frame->setStrokeColor({0.55, 0.4, 0.2, 1});
    frame->setStrokeWidth(2);
    slot->insert(frame);
    if (entry) {
        slot->select_ = controls.images.newImage(kSelectFrame, -1, -1, kSize + 2, kSize + 2);
        slot->insert(slot->select_);
        slot->setItem(entry);
    }
    return slot;
}

void SlotInven::setItem(const std::optional<nlohmann::json>& entry) {
    if (!entry) return;
    entry_ = entry;
    // The old pieces must leave the group or they would pile up under the new ones. Badge and
    // amount are also reset because an entry with an amount of 1 makes no new ones, and
    // `badgeText` would go on returning the old text.
    if (icon_) icon_->removeSelf();
    if (badge_) badge_->removeSelf();
    if (amount_) amount_->removeSelf();
    badge_.reset();
    amount_.reset();
    icon_ = images_.getItem(cls::utils::jsonObject(*entry, "Data").value("Id", nlohmann::json(0)), kIconSize,
                            kIconSize);
    icon_->setPosition(kIconInset, kIconInset);
    // Index 1 is just above the frame, which `create` inserted first.
    insert(1, icon_);
    if (const std::string text = amountBadgeText(*entry); !text.empty()) {
        // The badge grows with the digits: "12" gives 14 + 11 * 2 = 36.
        const double width = 14 + 11 * static_cast<double>(text.size());
        badge_ = platform::Shape::roundedRect(kIconInset, kIconInset + kIconSize - kBadgeHeight, width,
                                              kBadgeHeight, 6);
        badge_->setFillColor({0, 0, 0, kBadgeAlpha});
        insert(badge_);
        amount_ = controls_.labels.create({.text = text,
                                           .x = kIconInset + 7,
                                           .y = kIconInset + kIconSize - kBadgeHeight + 2,
                                           .size = kAmountSize,
                                           .color = cls::utils::Rgb{255, 255, 255}});
        insert(amount_);
    }
    // Badge and amount were added above the selection frame, so it has to come forward again.
    if (select_) {
        select_->setVisible(false);
        select_->toFront();
    }
}

void SlotInven::isSelect(bool flag) {
    if (select_) select_->setVisible(flag);
}

}  // namespace ui::control
