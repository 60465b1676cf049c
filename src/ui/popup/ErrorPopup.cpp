/*
 * Builds the error box and ties the ways of closing it to one shared close function. The frame
 * gets that function when it is made, before the box is known, so both meet in a shared weak
 * reference that is filled right afterwards.
 */
#include "ui/popup/ErrorPopup.hpp"

#include "libs/enum/EffectType.hpp"
#include "libs/enum/PopupType.hpp"
#include "ui/control/MyEffect.hpp"

namespace ui::popup {

using control::BasePopup;
using control::MyButton;

std::shared_ptr<BasePopup> ErrorPopup::create(const control::ControlContext& context, const std::string& text,
                                              std::function<void()> done) {
    context.effects.play(libs::enum_::EffectType::C_ERROR);
    // The box removes itself at once when it closes (no fade, no sound), whichever button closed it first.
    auto box = std::make_shared<platform::Ref<BasePopup>>();
    auto close = [box, done = std::move(done)] {
        auto shown = box->lock();
        if (!shown) return;
        // Cleared before `done` runs, so a second press, or a `done` that closes again, finds
        // nothing and returns. `shown` keeps the frame alive until it is removed below.
        box->reset();
        if (done) done();
        shown->removeSelf();
    };
    auto frame = BasePopup::create(context, *libs::enum_::PopupType::make(kPopupType), close);
    *box = frame;
    const auto& panel = frame->getPos();

    auto confirm = frame->add(MyButton::create(context, libs::enum_::MyButtonType::GREEN_NORMAL,
                                               context.text.getName("UI", "BUTTON_CONFIRM")));
    // Centred: a button of 120 in a panel of 400 starts at 140.
    confirm->setPosition(panel.x + (panel.w - confirm->buttonWidth()) / 2,
                         panel.y + panel.h - kButtonBottom - confirm->buttonHeight());
    confirm->addTapListener([close](const platform::TapEvent&) {
        close();
        return true;
    });

    frame->add(context.labels.create({.text = text,
                                      .x = panel.x + kTextLeft,
                                      .y = panel.y + kTextTop,
                                      .size = kTextSize,
                                      .color = libs::enum_::Rgb{255, 0, 0},
                                      .width = panel.w - kTextNarrower,
                                      .height = static_cast<double>(panel.h)}));
    // The message label is as tall as the panel and was added later, so the close button is raised
    // above it to stay reachable.
    frame->toFrontCloseButton();
    context.loop.stage().root().insert(frame);
    return frame;
}

}  // namespace ui::popup
