/*
 * Assembles a popup panel from a frame, a content box and a title, and runs its fades. create puts
 * it on the stage transparent, the caller adds content at positions from at(), and open makes it
 * visible. closeFunction, reached from the frame's close button or a caller's own button, fades it
 * out and removes it. Positions are derived from the frame, so the frame has to exist before
 * anything else is placed.
 */
#include "ui/control/ResultPanel.hpp"

#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/utils/MyImage.hpp"
#include "ui/control/MyEffect.hpp"

namespace ui::control {

namespace EffectType = libs::enum_::EffectType;

namespace {

platform::Shape& styleBox(platform::Shape& box) {
    box.setFillColor(platform::Color::rgb255(245, 236, 189));
    box.setStrokeColor(platform::Color::rgb255(170, 128, 81));
    box.setStrokeWidth(1);
    return box;
}

}  // namespace

std::shared_ptr<ResultPanel> ResultPanel::create(const ControlContext& context,
                                                 const libs::utils::MyImage& images, double width,
                                                 double height) {
    context.effects.play(EffectType::C_OPEN);
    auto panel = std::shared_ptr<ResultPanel>(new ResultPanel(context, images));
    // The frame is a child of the panel and keeps the close callback, so a strong pointer there
    // would keep the panel alive forever.
    std::weak_ptr<ResultPanel> weak = panel;
    libs::enum_::PopupRecord size;
    size.w = static_cast<int>(width);
    size.h = static_cast<int>(height);
    panel->frame_ = panel->add(BasePopup::create(context, size, [weak] {
        if (auto self = weak.lock()) self->closeFunction();
    }));
    const platform::Point box = panel->at(kBoxX, kBoxY);
    panel->rect_ = panel->add(platform::Shape::roundedRect(box.x, box.y, kBoxWidth, kBoxHeight, 10));
    styleBox(*panel->rect_);
    const platform::Point title = panel->at(kTitleX, kTitleY);
    panel->lbTitle_ = panel->add(context.labels.create({.text = " ",
                                                        .x = title.x,
                                                        .y = title.y,
                                                        .size = kTitleSize,
                                                        .color = libs::enum_::MyColorCode::get("content")}));
    // Done after the box and title are added, so that neither ends up over the close button.
    panel->frame_->toFrontCloseButton();
    panel->setAlpha(0);
    panel->setHitTestable(true);  // its dim layer holds input from the first frame of the fade-in
    context.loop.stage().root().insert(panel);
    return panel;
}

platform::Point ResultPanel::corner() const {
    return {frame_->getPos().x, frame_->getPos().y};
}

platform::Point ResultPanel::at(double x, double y) const {
    const platform::Point c = corner();
    return {c.x + x, c.y + y};
}

double ResultPanel::panelWidth() const {
    return frame_->getPos().w;
}

// The new box is visible even if the old one was hidden, and it is added after existing children,
// so call this before adding text. References obtained earlier from rect() no longer mean the
// panel's box.
platform::Shape& ResultPanel::replaceRect(double x, double y, double width, double height) {
    rect_->removeSelf();
    const platform::Point p = at(x, y);
    rect_ = add(platform::Shape::roundedRect(p.x, p.y, width, height, 10));
    return styleBox(*rect_);
}

void ResultPanel::closeFunction() {
    // A second tap during the fade would otherwise replay the sound and restart the fade.
    if (closing_) return;
    closing_ = true;
    context_.effects.play(EffectType::C_CLOSE);
    std::weak_ptr<ResultPanel> weak = std::static_pointer_cast<ResultPanel>(shared_from_this());
    // Stops a fade-in that is still running, which would otherwise work against the fade-out on
    // the same alpha.
    context_.loop.transitions().cancelFor(this);
    context_.loop.transitions().to(shared_from_this(),
                                   {.timeMs = kFadeMs, .alpha = 0.0, .onComplete = [weak] {
                                        if (auto self = weak.lock()) self->removeSelf();
                                    }});
}

void ResultPanel::open() {
    context_.loop.transitions().to(shared_from_this(), {.timeMs = kFadeMs, .alpha = 1.0});
}

void ResultPanel::addCutScene(int csid) {
    auto picture = add(images_.getCutScene(csid));
    const platform::Point p = at(kCutSceneInset, kCutSceneInset);
    picture->setPosition(p.x, p.y);
}

}  // namespace ui::control
