#pragma once

#include <memory>

#include "platform/display/Group.hpp"
#include "ui/control/ControlContext.hpp"

namespace ui::control {

// The list background: an eight-piece frame of w × h around a brown fill.
class SlotBg : public platform::Group {
  public:
    static constexpr double kPiece = 10;
    static constexpr const char* kImageBase = "res/image/ui/popup/frame_list_bg_";

    static std::shared_ptr<SlotBg> create(const ControlContext& context, double w, double h);

  private:
    SlotBg() = default;
};

// The selection outline: an eight-piece frame of w × h without fill.
class SlotSelect : public platform::Group {
  public:
    static constexpr double kCorner = 36;
    static constexpr double kStrip = 4;
    static constexpr const char* kCornerImage = "res/image/ui/popup/select_frame.png";
    static constexpr const char* kTopImage = "res/image/ui/popup/pop_up_frame_up.png";
    static constexpr const char* kSideImage = "res/image/ui/popup/pop_up_frame_side.png";

    static std::shared_ptr<SlotSelect> create(const ControlContext& context, double w, double h);

  private:
    SlotSelect() = default;
};

}  // namespace ui::control
