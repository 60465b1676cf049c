/*
 * Builds the busy overlay from three shapes stacked in insertion order: an invisible shield that
 * takes touches and taps, a translucent dark box, and a white ring.
 */
#include "platform/native/ActivityIndicator.hpp"

#include "platform/display/Shapes.hpp"
#include "platform/input/TouchEvent.hpp"

namespace platform {

std::shared_ptr<ActivityIndicator> ActivityIndicator::create(Size content) {
    auto indicator = std::shared_ptr<ActivityIndicator>(new ActivityIndicator());
    // Twice the content size and centred on it, so the margins outside the content are covered
    // too: a width of 320 gives a shield from -160 to 480.
    auto shield = Shape::rect(-content.width / 2, -content.height / 2, content.width * 2, content.height * 2);
    shield->setAlpha(0);
    shield->setHitTestable(true);
    shield->addTouchListener([](const TouchEvent&) { return true; });
    shield->addTapListener([](const TapEvent&) { return true; });
    indicator->insert(shield);
    auto box = Shape::roundedRect((content.width - kBoxSize) / 2, (content.height - kBoxSize) / 2, kBoxSize,
                                  kBoxSize, 10);
    box->setFillColor({0, 0, 0, 0.7});
    indicator->insert(box);
    auto ring = Shape::circle(content.width / 2, content.height / 2, kBoxSize / 4);
    ring->setFilled(false);
    ring->setStrokeColor({1, 1, 1, 1});
    ring->setStrokeWidth(3);
    indicator->insert(ring);
    return indicator;
}

}  // namespace platform
