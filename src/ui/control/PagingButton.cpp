/*
 * Builds the strip from a plate, the page number and three buttons, moving the screen's tap
 * handlers into the buttons. A tap goes straight to its handler and turns no page here. The screen
 * changes its own page and then reports it through pageNumberRefresh, which sets the buttons' look
 * and the number.
 */
#include "ui/control/PagingButton.hpp"

#include <string>

#include "libs/enum/MyColorCode.hpp"
#include "platform/display/Shapes.hpp"

namespace ui::control {

namespace {

std::shared_ptr<MyButton> pagerButton(const ControlContext& context, MyButtonType kind, double x,
                                      PagingButton::OnTap onTap) {
    auto button = MyButton::create(context, kind);
    button->setPosition(x, 0);
    button->addTapListener([onTap = std::move(onTap)](const platform::TapEvent& event) {
        // An empty handler is skipped, because calling an empty std::function throws. The tap
        // still counts as handled.
        if (onTap) onTap(event);
        return true;
    });
    return button;
}

}  // namespace

std::shared_ptr<PagingButton> PagingButton::create(const ControlContext& context, int page, OnTap onFirst,
                                                   OnTap onLeft, OnTap onRight, Positions positions) {
    auto pager = std::shared_ptr<PagingButton>(new PagingButton());
    auto plate = pager->add(platform::Shape::rect(0, 0, kPlateWidth, kPlateHeight));
    plate->setAlpha(kPlateAlpha);
    plate->addTouchListener([](const platform::TouchEvent&) { return true; });
    plate->addTapListener([](const platform::TapEvent&) { return true; });

    // With left at 200 and right at 300 the number's x is 250 + 11 = 261.
    pager->labelPageNo =
        pager->add(context.labels.create({.text = std::to_string(page),
                                          .x = (positions.left + positions.right) / 2 + kPageTextGap,
                                          .y = kPageTextTop,
                                          .size = kPageTextSize,
                                          .color = libs::enum_::MyColorCode::get("RED")}));
    pager->first_button =
        pager->add(pagerButton(context, MyButtonType::FIRST, positions.first, std::move(onFirst)));
    pager->left_button =
        pager->add(pagerButton(context, MyButtonType::LEFT, positions.left, std::move(onLeft)));
    pager->right_button =
        pager->add(pagerButton(context, MyButtonType::RIGHT, positions.right, std::move(onRight)));
    // The page count isn't known here, so RIGHT keeps its built look until pageNumberRefresh or
    // setRightDisable is called.
    if (page == 1) pager->left_button->setDisable(true);
    return pager;
}

void PagingButton::pageNumberRefresh(int page, int pageCount) {
    left_button->setDisable(page == 1);
    // The >= also covers an empty list: page 1 of 0 disables both buttons.
    right_button->setDisable(page >= pageCount);
    setPageNo(page);
}

void PagingButton::setPageNo(int page) {
    labelPageNo->update(std::to_string(page));
}

}  // namespace ui::control
