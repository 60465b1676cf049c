#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/control/BasePopup.hpp"
#include "ui/control/ControlContext.hpp"

namespace ui::control {

// A popup screen built straight over whatever is on screen, the HUD included, without a scene change. One
// object stands for one overlay module: it refuses a second instance while one is open (unless it allows
// several), fades the frame in and out in 200 ms and removes it when it closes. It must outlive its frames.
//
// Each opening is one life inside the life it was opened under: the build, the taps on the frame and the
// replies to what it sent run under it, and it ends when the close starts (a second tap on a closing overlay
// is not heard, a late reply runs no overlay code). An overlay opened over a screen closes when that screen
// is left, so a single-instance overlay can be opened again once its opener has gone.
class OverlayPopup {
  public:
    static constexpr int64_t kFadeMs = 200;

    struct Options {
        bool singleInstance = true;
        bool openSound = true;
        // False: the frame goes at once when it closes.
        bool fadeOnClose = true;
        bool closeSound = true;
        // The frame shrinks into its size row's point, then goes (in place of the fade).
        bool shrinkOnClose = false;
    };

    // Builds the content into the frame; `close` is the overlay's close function (also run by its close
    // button), for the content's own buttons and the tutorial.
    using Build = std::function<void(BasePopup& frame, const std::function<void()>& close)>;

    OverlayPopup(const ControlContext& context, std::string popupTypeName, Options options);
    OverlayPopup(const ControlContext& context, std::string popupTypeName)
        : OverlayPopup(context, std::move(popupTypeName), Options{}) {}

    // Opens the overlay on top of the stage; `onClose` runs first when it closes. Nothing is built, and null
    // given, while a single-instance overlay is open.
    std::shared_ptr<BasePopup> open(const Build& build, std::function<void()> onClose = {});
    // True from the opening until the close starts (or the frame is removed by anyone else).
    bool activity() const { return static_cast<bool>(open_); }

  private:
    void close(const platform::Ref<BasePopup>& frame, const std::function<void()>& onClose,
               platform::Lifetime& life);

    const ControlContext& context_;
    std::string popupTypeName_;
    Options options_;
    platform::Ref<BasePopup> open_;
    std::shared_ptr<const char> alive_ = std::make_shared<const char>(0);
};

}  // namespace ui::control
