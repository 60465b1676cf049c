#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Group.hpp"
#include "platform/input/TouchEvent.hpp"
#include "platform/widget/SliderTheme.hpp"

namespace platform {

class Image;
class ImageLibrary;
class Shape;
class Slider;
class Stage;

// A touch on a slider: phase "began", "moved" or "ended", and the value it set.
struct SliderEvent {
    std::string phase;
    int value = 0;
    std::weak_ptr<Slider> target;
};

using SliderListener = std::function<void(const SliderEvent&)>;

struct SliderOptions {
    double left = 0;  // the track's top-left corner in the parent
    double top = 0;
    std::optional<double> width, height;  // the track's size; absent, the theme's
    int value = 0;
    SliderListener listener;
};

// A themed track with a handle, for a value from 0 to 100 at the handle's place along the track. A touch
// anywhere on it moves the handle there and keeps the touch (stage focus) while it drags; the listener
// hears every phase of that touch. `setValue` moves the handle without calling the listener.
class Slider : public Group {
  public:
    static constexpr int kMaxValue = 100;

    static std::shared_ptr<Slider> create(ImageLibrary& images, Stage& stage, const SliderTheme& theme,
                                          SliderOptions options);

    int value() const { return value_; }
    // Rounded to a whole value and kept within 0 to 100.
    void setValue(double value);
    void setListener(SliderListener listener) { listener_ = std::move(listener); }

  private:
    Slider(Stage& stage, const SliderTheme& theme) : stage_(stage), theme_(theme) {}
    bool onTouch(const TouchEvent& event);
    void layout();

    Stage& stage_;
    SliderTheme theme_;
    Size track_;
    int value_ = 0;
    std::optional<int> pressedTouch_;
    SliderListener listener_;
    std::shared_ptr<Image> background_, fill_, handle_;
    std::shared_ptr<Shape> hitArea_;
};

}  // namespace platform
