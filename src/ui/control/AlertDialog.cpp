/*
 * Builds a modal dialog around a caller's content and runs it from a button tap to its removal.
 * The content's size fixes the frame, and everything else is placed from the frame and the screen
 * centre. A tap goes through `tapped`, which disables the button, runs the callback and starts
 * `close`; the fade then ends in `finishClose`, which takes the dialog apart. `closing_` is set
 * once and never cleared, so a dialog closes a single time.
 */
#include "ui/control/AlertDialog.hpp"

#include <stdexcept>

#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/control/MyEffect.hpp"

namespace ui::control {

namespace EffectType = libs::enum_::EffectType;
using platform::Color;

namespace {

struct Layer {
    Color fill;
    Color stroke;
    double strokeWidth;
};

// The frame's three rounded rectangles, outermost first, each inset 2 from the one before.
const Layer kLayers[] = {
    {Color::rgb255(224, 192, 145), Color::rgb255(115, 60, 2), 1},
    {Color::rgb255(117, 58, 0), Color::rgb255(185, 147, 98), 1},
    {Color::rgb255(214, 180, 104), Color::rgb255(239, 225, 172), 2},
};

// Reports the touch as handled, which keeps it from the objects behind.
bool swallow(const platform::TouchEvent&) {
    return true;
}

}  // namespace

std::shared_ptr<AlertDialog> AlertDialog::create(const ControlContext& context,
                                                 const std::shared_ptr<platform::Group>& content,
                                                 const std::vector<std::string>& captions, Callback callback,
                                                 bool useCurtain) {
    if (!content) throw std::invalid_argument("Value is nil");
    // No captions at all is accepted and gives a dialog without buttons, which code must then
    // close.
    if (captions.size() > 2) throw std::invalid_argument("You can use 2 buttons.");
    auto dialog = std::shared_ptr<AlertDialog>(new AlertDialog(context));
    dialog->callback = std::move(callback);
    dialog->build(content, captions, useCurtain);
    return dialog;
}

void AlertDialog::build(const std::shared_ptr<platform::Group>& content,
                        const std::vector<std::string>& captions, bool useCurtain) {
    const double W = context_.contentWidth(), H = context_.contentHeight();
    // The curtain reaches one content width and height beyond each side, so it also covers screen
    // area outside the content rectangle.
    curtain_ = add(platform::Shape::rect(-W, -H, 3 * W, 3 * H));
    curtain_->setFillColor({0, 0, 0, 1});
    curtain_->setAlpha(kCurtainAlpha);
    if (useCurtain) {
        curtain_->addTouchListener(swallow);
        curtain_->addTapListener([](const platform::TapEvent&) { return true; });
    } else {
        // The shape exists even when unused, so `curtain()` has an object to refer to.
        curtain_->setVisible(false);
    }

    // For content of 400 by 200 on a 960 by 640 screen the frame is 448 by 318 and its corner lies
    // at (256, 161).
    const double width = content->width() + kFrameExtraWidth;
    const double height = content->height() + kFrameExtraHeight;
    frame_ = {(W - width) / 2, (H - height) / 2, width, height};
    addFrame();

    insert(content);
    content->setPosition(frame_.x, frame_.y);
    // A plain Group is accepted as content too; the cast then gives null and no title is added.
    const auto* typed = dynamic_cast<const AlertContent*>(content.get());
    if (typed && typed->type != AlertContentType::Plain)
        lvup_ = add(context_.images.newImage(kLevelUpTitle, frame_.x, frame_.y - kTitleRaise, kTitleWidth,
                                             kTitleHeight));
    addButtons(captions);
    setAlpha(0);
    // Modal from its first frame: the fade-in's alpha 0 must not let taps through to the screen.
    setHitTestable(true);
}

void AlertDialog::addFrame() {
    double inset = 0;
    std::shared_ptr<platform::Shape> face;
    // With a frame 448 wide the layers are 448, 444 and 440 wide. After the loop `face` is the
    // innermost one, which takes the listeners below.
    for (const Layer& layer : kLayers) {
        face = add(platform::Shape::roundedRect(frame_.x + inset, frame_.y + inset, frame_.width - 2 * inset,
                                                frame_.height - 2 * inset, kRadius));
        face->setFillColor(layer.fill);
        face->setStrokeColor(layer.stroke);
        face->setStrokeWidth(layer.strokeWidth);
        inset += kInset;
    }
    face->addTouchListener(swallow);
    face->addTapListener([](const platform::TapEvent&) { return true; });

    // The well starts 14 below the frame's top and is 98 shorter than the frame, which leaves a
    // strip of 84 under it for the buttons.
    slot_ = add(platform::Shape::roundedRect(frame_.x + kWellInset, frame_.y + kWellInset,
                                             frame_.width - 2 * kWellInset, frame_.height - kWellShorter,
                                             kRadius));
    slot_->setFillColor(cls::utils::colorOf(libs::enum_::MyColorCode::get("Basic")));
    slot_->setStrokeColor(Color::rgb255(170, 128, 81));
    slot_->setStrokeWidth(1);
}

void AlertDialog::addButtons(const std::vector<std::string>& captions) {
    const double centre = context_.contentWidth() / 2;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto button = add(MyButton::create(context_, MyButtonType::GREEN_NORMAL, captions[i]));
        const double w = button->buttonWidth(), h = button->buttonHeight();
        double left = centre - w / 2;
        // With the centre at 480 and buttons 100 wide, one button starts at 430; two start at 375
        // and 485, leaving the gap of 10 between them.
        if (captions.size() == 2) left += (i == 0 ? -1 : 1) * (w + kButtonGap) / 2;
        button->setPosition(left, frame_.bottom() - kButtonBottom - h);
        // The slot must be stored before `listen`, which looks it up by position. A `tap` of 0
        // means that no listener is attached.
        buttons_.push_back({button, 0});
        listen(i);
    }
}

void AlertDialog::listen(std::size_t slot) {
    ButtonSlot& entry = buttons_[slot];
    // A second call keeps the present listener, so enabling an enabled button cannot make one tap
    // count twice.
    if (entry.tap) return;
    // The dialog owns the button and the button its listener, so a strong pointer here would keep
    // all three alive for good.
    std::weak_ptr<AlertDialog> weak = std::static_pointer_cast<AlertDialog>(shared_from_this());
    const int index = static_cast<int>(slot) + 1;
    entry.tap = entry.button->addTapListener([weak, index](const platform::TapEvent&) {
        if (auto self = weak.lock()) self->tapped(index);
        return true;
    });
}

void AlertDialog::tapped(int index) {
    // Once one button has acted the dialog is on its way out: a second tap during the fade does nothing.
    if (closing_) return;
    disableButton(index);
    // Running a copy lets the callback replace or clear `callback` while it runs.
    const Callback run = callback;
    if (run) run(index);
    // If the callback has already closed or removed the dialog, this returns without effect.
    close();
}

MyButton* AlertDialog::btn(int index) const {
    if (index < 1 || static_cast<std::size_t>(index) > buttons_.size()) return nullptr;
    return buttons_[static_cast<std::size_t>(index) - 1].button.get();
}

bool AlertDialog::disableButton(int index) {
    if (!btn(index)) return false;
    ButtonSlot& entry = buttons_[static_cast<std::size_t>(index) - 1];
    if (entry.tap) entry.button->removeListener(entry.tap);
    // Clearing the id lets `listen` attach a new listener when the button is enabled again.
    entry.tap = 0;
    entry.button->setDisable(true);
    return true;
}

bool AlertDialog::enableButton(int index) {
    if (!btn(index)) return false;
    const auto slot = static_cast<std::size_t>(index) - 1;
    listen(slot);
    buttons_[slot].button->setDisable(false);
    return true;
}

bool AlertDialog::btnActiveInTime(int index, int64_t ms) {
    if (!disableButton(index)) return false;
    std::weak_ptr<AlertDialog> weak = std::static_pointer_cast<AlertDialog>(shared_from_this());
    reactivations_.push_back(context_.loop.timers().after(ms, [weak, index] {
        // The dialog may have been closed or removed before the time is up, so both are checked
        // first.
        if (auto self = weak.lock(); self && !self->isRemoved()) self->enableButton(index);
    }));
    return true;
}

void AlertDialog::close() {
    if (closing_ || isRemoved()) return;
    closing_ = true;
    std::weak_ptr<AlertDialog> weak = std::static_pointer_cast<AlertDialog>(shared_from_this());
    // A fade-in still running would work on the same alpha as the fade-out.
    context_.loop.transitions().cancelFor(this);
    context_.loop.transitions().to(shared_from_this(),
                                   {.timeMs = kFadeMs, .alpha = 0.0, .onComplete = [weak] {
                                        if (auto self = weak.lock()) self->finishClose();
                                    }});
}

void AlertDialog::finishClose() {
    // The timers go first, so none is left to enable a button of a dialog that has been taken
    // apart. The caller's locked pointer keeps this object alive past removeSelf.
    for (auto& timer : reactivations_) timer.cancel();
    while (numChildren() > 0) child(numChildren() - 1)->removeSelf();
    context_.effects.play(EffectType::C_CLOSE);
    removeSelf();
}

}  // namespace ui::control
