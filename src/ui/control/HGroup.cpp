/*
 * Lays objects out in a row, taking the group's current width as the next free position, and folds
 * the row with staggered moves of x alone. `list_` holds the objects without their spacers, so
 * `fold` counts only real ones.
 */
#include "ui/control/HGroup.hpp"

#include "platform/display/Shapes.hpp"

namespace ui::control {

std::shared_ptr<HGroup> HGroup::create(platform::Transitions& transitions, double gap) {
    return std::shared_ptr<HGroup>(new HGroup(transitions, gap));
}

void HGroup::add(const std::shared_ptr<platform::DisplayObject>& object) {
    object->setX(numChildren() == 0 ? 0 : width());
    insert(object);
    if (gap_ > 0) {
        auto spacer = platform::Shape::rect(width(), 0, gap_, 1);
        spacer->setAlpha(kSpacerAlpha);
        insert(spacer);
    }
    list_.push_back(object);
}

void HGroup::fold(bool folded) {
    for (auto& move : moves_) move.cancel();
    moves_.clear();
    const std::size_t n = list_.size();
    // Only the change from unfolded to folded records positions; a repeated fold would otherwise
    // save the folded ones as the way back.
    const bool remember = folded && !folded_;
    if (remember) {
        unfoldedX_.assign(n, 0);
        foldWidth_ = width();
    }
    folded_ = folded;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& object = list_[i];
        double target = 0;
        if (folded) {
            if (remember) unfoldedX_[i] = object->x();
            // Three objects 30 wide with gap 5 make a row of 105; they fold to x 65, 70 and 75.
            target = foldWidth_ - object->width() - static_cast<double>(n - 1 - i) * gap_;
        } else {
            // An object added since the last recorded fold has no place to return to and stays
            // put.
            if (i >= unfoldedX_.size()) continue;
            target = unfoldedX_[i];
        }
        moves_.push_back(transitions_.to(object, {.timeMs = kMoveMs,
                                                  .delayMs = static_cast<int64_t>(i) * kStaggerMs,
                                                  .easing = platform::easing::inOutExpo,
                                                  .x = target}));
    }
}

}  // namespace ui::control
