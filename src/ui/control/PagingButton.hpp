#pragma once

#include <functional>
#include <memory>

#include "cls/utils/MyLabel.hpp"
#include "platform/display/Group.hpp"
#include "platform/input/TouchEvent.hpp"
#include "ui/control/ControlContext.hpp"
#include "ui/control/MyButton.hpp"

namespace ui::control {

// A pager strip: FIRST, LEFT and RIGHT buttons with the page number between LEFT and RIGHT, over a nearly
// invisible 600 × 70 plate that swallows taps and touches. The screen keeps the page and the page count and
// checks the bounds in its own handlers: a disabled button only looks disabled.
class PagingButton : public platform::Group {
  public:
    static constexpr double kPlateWidth = 600;
    static constexpr double kPlateHeight = 70;
    static constexpr double kPlateAlpha = 0.01;
    static constexpr double kPageTextSize = 25;
    static constexpr double kPageTextGap = 11;
    static constexpr double kPageTextTop = 3;

    using OnTap = std::function<void(const platform::TapEvent&)>;

    struct Positions {
        double first = 0, left = 0, right = 0;
    };

    static std::shared_ptr<PagingButton> create(const ControlContext& context, int page, OnTap onFirst,
                                                OnTap onLeft, OnTap onRight, Positions positions);

    // LEFT disabled exactly on page 1, RIGHT enabled exactly below the last page, the number shown.
    void pageNumberRefresh(int page, int pageCount);
    void setLeftDisable(bool flag) { left_button->setDisable(flag); }
    void setRightDisable(bool flag) { right_button->setDisable(flag); }
    void setPageNo(int page);

    std::shared_ptr<cls::utils::Label> labelPageNo;
    std::shared_ptr<MyButton> first_button, left_button, right_button;

  private:
    PagingButton() = default;
};

}  // namespace ui::control
