#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/control/BasePopup.hpp"
#include "ui/control/ControlContext.hpp"

namespace ui::popup {

// The error box behind `alert`: a small frame with the message in red and one confirm button, over everything
// on screen. Every call opens another box over the earlier ones.
class ErrorPopup {
  public:
    static constexpr double kTextSize = 25;
    static constexpr double kTextLeft = 14;
    static constexpr double kTextTop = 34;
    static constexpr double kTextNarrower = 28;
    static constexpr double kButtonBottom = 10;
    static constexpr const char* kPopupType = "ERRORPOPUP";

    // Plays the error sound and opens the box; `done` runs once, as the box goes.
    static std::shared_ptr<control::BasePopup> create(const control::ControlContext& context,
                                                      const std::string& text,
                                                      std::function<void()> done = {});
};

}  // namespace ui::popup
