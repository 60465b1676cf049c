/*
 * Shows a short-lived icon with an optional amount on the stage. create places and fills a group,
 * then passes it to object, which runs the rise and fade and removes it at the end; object also
 * serves display objects built elsewhere. The references given to the constructor are kept, so
 * their targets must outlive this object.
 */
#include "ui/control/ResultCollected.hpp"

#include "cls/utils/NumberText.hpp"
#include "libs/utils/MyImage.hpp"
#include "platform/log/Logger.hpp"

namespace ui::control {

ResultCollected::ResultCollected(platform::EventLoop& loop, const cls::utils::ImageEx& images,
                                 const cls::utils::MyLabel& labels, const libs::utils::MyImage& gameImages,
                                 std::function<std::optional<platform::Rect>()> selectedSite)
    : loop_(loop),
      images_(images),
      labels_(labels),
      gameImages_(gameImages),
      selectedSite_(std::move(selectedSite)) {}

std::shared_ptr<platform::Group> ResultCollected::create(const GainRequest& request) {
    auto gain = platform::Group::create();
    if (request.pos) {
        // Starts 80 lower, so the rise ends at the requested point: a y of 200 starts at 280.
        gain->setPosition(request.pos->x, request.pos->y + kRise);
    } else if (const auto site = selectedSite_ ? selectedSite_() : std::nullopt) {
        // Here the rise starts above the site: one at y 400 gives 360 and ends at 280.
        gain->setPosition(site->x - site->width / 2, site->y - kAboveSite);
    } else {
        // Only warns; the gain still appears, at the group's initial position.
        platform::Logger("ResultCollected").warn("a gain without a place and no selected site");
    }

    if (request.imgType.itemId) {
        gain->insert(images_.newImage(kSlotFrame, kSlotOffset, kSlotOffset, kSlotSize, kSlotSize));
        gain->insert(gameImages_.getItem(*request.imgType.itemId, kIconSize, kIconSize));
    } else {
        gain->insert(images_.newImage(request.imgType.path, 0, 0, kIconSize, kIconSize));
    }
    // A zero is not null and gets its label.
    if (!request.amount.is_null()) {
        gain->insert(labels_.create({.text = cls::utils::scalarText(request.amount),
                                     .x = kAmountX,
                                     .y = 0,
                                     .size = request.size.value_or(kAmountSize),
                                     .color = request.color.value_or(cls::utils::Rgb{255, 255, 255})}));
    }
    loop_.stage().root().insert(gain);
    object(gain);
    return gain;
}

// The end height is taken from the current y, so set the position first. A null object is ignored.
void ResultCollected::object(const std::shared_ptr<platform::DisplayObject>& displayObject) {
    if (!displayObject) return;
    displayObject->toFront();
    std::weak_ptr<platform::DisplayObject> weak = displayObject;
    loop_.transitions().to(
        displayObject,
        {.timeMs = kRiseMs, .alpha = 0.0, .y = displayObject->y() - kRise, .onComplete = [weak] {
             if (auto self = weak.lock()) self->removeSelf();
         }});
}

}  // namespace ui::control
