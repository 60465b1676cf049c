/*
 * Builds a column by reading the group's current height before each insert, so the order of add
 * calls is the order on screen.
 */
#include "ui/control/VGroup.hpp"

#include "platform/display/Shapes.hpp"

namespace ui::control {

std::shared_ptr<VGroup> VGroup::create(double gap) {
    return std::shared_ptr<VGroup>(new VGroup(gap));
}

void VGroup::add(const std::shared_ptr<platform::DisplayObject>& object) {
    object->setY(numChildren() == 0 ? 0 : height());
    insert(object);
    // Spacers count towards the height but stay out of list_.
    if (gap_ > 0) {
        auto spacer = platform::Shape::rect(0, height(), 1, gap_);
        spacer->setAlpha(kSpacerAlpha);
        insert(spacer);
    }
    list_.push_back(object);
}

}  // namespace ui::control
