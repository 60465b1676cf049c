/*
 * Builds the HUD's tap-only buttons and the notice badge on their corner, which addNotice,
 * updateNotice and removeNotice then manage through the one notice_ member; the ControlContext is
 * kept by reference and must outlive the button.
 */
#include "ui/control/CommUIButton.hpp"

namespace ui::control {

namespace {

constexpr const char* kBadgeImage = "res/image/ui/ingame/ingame_mail_bg.png";

}  // namespace

CornerBadge addCornerBadge(const ControlContext& context, platform::Group& button, double rightEdge,
                           const std::string& text) {
    CornerBadge badge;
    // With a right edge of 100 the image stands at x = 62.5 and y = -9; the text is then centred
    // on x = 87.5 and starts at y = -3.5.
    badge.bg = button.add(context.images.newImage(kBadgeImage, rightEdge - 0.75 * CornerBadge::kWidth,
                                                  -0.25 * CornerBadge::kHeight, CornerBadge::kWidth,
                                                  CornerBadge::kHeight));
    badge.text = button.add(
        context.labels.create({.text = text,
                               .x = badge.bg->x() + CornerBadge::kWidth / 2,
                               .y = badge.bg->y() + (CornerBadge::kHeight - CornerBadge::kTextSize) / 2,
                               .size = CornerBadge::kTextSize,
                               .align = cls::utils::Align::Center}));
    return badge;
}

std::shared_ptr<CommUIButton> CommUIButton::create(const ControlContext& context, MyButtonType kind,
                                                   std::function<void()> onTap) {
    auto self = std::shared_ptr<CommUIButton>(new CommUIButton(context));
    self->button_ = self->add(MyButton::create(context, kind));
    auto cover = platform::Shape::rect(0, 0, self->button_->buttonWidth(), self->button_->buttonHeight());
    cover->setAlpha(kCoverAlpha);
    cover->addTouchListener([](const platform::TouchEvent&) { return true; });
    cover->addTapListener([onTap = std::move(onTap)](const platform::TapEvent&) {
        if (onTap) onTap();
        return true;
    });
    // The cover goes in after the skin button so that it lies on top and gets the touches first.
    self->insert(cover);
    return self;
}

void CommUIButton::addNotice(const std::string& text) {
    // Drops the old badge first, so repeated calls replace it instead of stacking a second one.
    removeNotice();
    notice_ = addCornerBadge(context_, *this, button_->buttonWidth(), text);
}

void CommUIButton::removeNotice() {
    if (notice_.bg) notice_.bg->removeSelf();
    if (notice_.text) notice_.text->removeSelf();
    // Emptying both pointers is what makes getHaveNotice() false again.
    notice_ = {};
}

void CommUIButton::updateNotice(const std::string& text) {
    // Without a badge this does nothing; only addNotice creates one.
    if (notice_.text) notice_.text->update(text);
}

}  // namespace ui::control
