/*
 * Maps a touch's place along the track to a whole value and lays out the fill and handle from that
 * value. Touches and callers both go through `setValue`, which lays the parts out again; the touch
 * handler then tells the listener, so a value set by code stays unreported.
 */
#include "platform/widget/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/Image.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/input/Stage.hpp"

namespace platform {

std::shared_ptr<Slider> Slider::create(ImageLibrary& images, Stage& stage, const SliderTheme& theme,
                                       SliderOptions options) {
    auto slider = std::shared_ptr<Slider>(new Slider(stage, theme));
    slider->track_ = {options.width.value_or(theme.width), options.height.value_or(theme.height)};
    slider->listener_ = std::move(options.listener);
    slider->setPosition(options.left, options.top);
    const Size track = slider->track_;
    slider->background_ = slider->add(Image::create(images, theme.background, BaseDir::Resource, track));
    slider->fill_ = slider->add(Image::create(images, theme.fill, BaseDir::Resource, track));
    slider->handle_ = slider->add(Image::create(images, theme.handle, BaseDir::Resource, theme.handleSize));
    // Takes touches over the track and the handle at either end.
    const double hitHeight = std::max(track.height, theme.handleSize.height);
    slider->hitArea_ = slider->add(Shape::rect(-theme.handleSize.width / 2, (track.height - hitHeight) / 2,
                                               track.width + theme.handleSize.width, hitHeight));
    slider->hitArea_->setVisible(false);
    slider->hitArea_->setHitTestable(true);
    std::weak_ptr<Slider> weak = slider;
    slider->addTouchListener([weak](const TouchEvent& event) {
        auto self = weak.lock();
        return self && self->onTouch(event);
    });
    // Comes last because the layout needs the fill and the handle in place.
    slider->setValue(options.value);
    return slider;
}

void Slider::setValue(double value) {
    // NaN would pass through the clamp, and rounding it to an integer has no defined result.
    if (!mutable_() || !std::isfinite(value)) return;
    value_ = static_cast<int>(std::lround(std::clamp(value, 0.0, static_cast<double>(kMaxValue))));
    layout();
}

void Slider::layout() {
    // The handle's centre: value 25 on a track of 220 gives 55, so a handle 28 wide is placed at
    // 41.
    const double at = track_.width * value_ / kMaxValue;
    fill_->setPosition(theme_.leftWidth, 0);
    fill_->setSize(std::max(theme_.fillWidth, at - theme_.leftWidth), track_.height);
    handle_->setPosition(at - theme_.handleSize.width / 2, (track_.height - theme_.handleSize.height) / 2);
}

bool Slider::onTouch(const TouchEvent& event) {
    const char* phase = "moved";
    if (event.phase == TouchPhase::Began) {
        // A second touch that begins here takes the slider over; later events of the first no
        // longer match.
        pressedTouch_ = event.id;
        stage_.setFocus(shared_from_this(), event.id);
        phase = "began";
    } else if (pressedTouch_ != event.id) {
        // An empty `pressedTouch_` differs from any id, so moves without a press end here too.
        return false;  // a touch that began elsewhere and passes over the slider
    } else if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled) {
        pressedTouch_.reset();
        phase = "ended";
    }
    // A cancelled touch keeps the last value but is still reported as "ended". Without the width
    // check, an empty track would mean dividing by zero.
    if (event.phase != TouchPhase::Cancelled && track_.width > 0)
        setValue(stageToLocal({event.x, event.y}).x / track_.width * kMaxValue);
    if (listener_) {
        const SliderListener listener = listener_;  // it may replace itself
        listener({phase, value_, std::static_pointer_cast<Slider>(shared_from_this())});
    }
    return true;
}

}  // namespace platform
