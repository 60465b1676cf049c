/*
 * Opens a popup frame on the stage root and ties it to a lifetime nested in the opener's. `open`
 * makes the life, the close function and the frame, then runs the content builder under that life
 * and starts the fade in. The close button, the content and the end of the opener all reach the
 * same `close`, which ends the life first and then removes the frame at once, by shrinking or
 * after a fade.
 */
#include "ui/control/OverlayPopup.hpp"

#include "libs/enum/EffectType.hpp"
#include "platform/log/Logger.hpp"
#include "ui/control/MyEffect.hpp"

namespace ui::control {

namespace EffectType = libs::enum_::EffectType;

OverlayPopup::OverlayPopup(const ControlContext& context, std::string popupTypeName, Options options)
    : context_(context), popupTypeName_(std::move(popupTypeName)), options_(options) {}

std::shared_ptr<BasePopup> OverlayPopup::open(const Build& build, std::function<void()> onClose) {
    if (options_.singleInstance && activity()) return nullptr;
    // Looked up before the sound and the life, so an unknown type name leaves nothing to undo.
    auto popupType = libs::enum_::PopupType::make(popupTypeName_);
    if (!popupType) {
        platform::Logger("OverlayPopup").error("no popup size row", popupTypeName_);
        return nullptr;
    }
    if (options_.openSound) context_.effects.play(EffectType::C_OPEN);

    platform::LifeScopes& lifetimes = context_.loop.lifetimes();
    const platform::LifeWatch opener = lifetimes.current().innermostAlive();
    auto life = std::make_shared<platform::Lifetime>();
    life->begin(opener);
    // The close function runs once, however often it is called, and never once this object has gone.
    auto handle = std::make_shared<platform::Ref<BasePopup>>();
    std::function<void()> closeFn = [this, alive = std::weak_ptr<const char>(alive_), handle, life,
                                     onClose = std::move(onClose)] {
        if (!alive.expired() && life->alive()) close(*handle, onClose, *life);
    };
    // An overlay goes with the screen it was opened over: none is left on the stage that takes no tap. The
    // opener's life holds the close only weakly (the close holds the overlay's life, which holds the
    // opener's).
    auto closer = std::make_shared<const std::function<void()>>(closeFn);
    opener.atEnd([weakCloser = std::weak_ptr<const std::function<void()>>(closer)] {
        if (const auto close = weakCloser.lock()) (*close)();
    });
    // The frame's close callback owns `closer`, which is what lets the opener's weak pointer still
    // find it.
    auto frame = BasePopup::create(context_, *popupType, [closer] { (*closer)(); });
    *handle = frame;
    frame->setLife(life->watch());
    if (options_.singleInstance) open_ = frame;
    frame->setAlpha(0);
    context_.loop.stage().root().insert(frame);
    // Objects and requests made by the builder fall under the overlay's life, not the opener's.
    if (build) lifetimes.runUnder(life->watch(), [&] { build(*frame, closeFn); });
    context_.loop.transitions().to(frame, {.timeMs = kFadeMs, .alpha = 1.0});
    // Comes after the build, so that content added there does not cover the button.
    frame->toFrontCloseButton();
    return frame;
}

void OverlayPopup::close(const platform::Ref<BasePopup>& frame, const std::function<void()>& onClose,
                         platform::Lifetime& life) {
    // Ended before `onClose` runs, so a close called again from inside it finds the life over and
    // does nothing.
    life.end();
    if (onClose) onClose();
    // Compared first, so that closing one frame does not clear the record of another.
    if (open_.get() == frame.get()) open_.reset();
    if (options_.closeSound) context_.effects.play(EffectType::C_CLOSE);
    auto shown = frame.lock();
    if (!shown) return;
    // Stops a fade in that is still running, which would otherwise work against the closing
    // animation.
    context_.loop.transitions().cancelFor(shown.get());
    // Shrinking wins over fading: with `shrinkOnClose` set, `fadeOnClose` is not looked at.
    if (options_.shrinkOnClose) {
        platform::Ref<BasePopup> shrinking = shown;
        shown->closeAni([shrinking] { shrinking.with([](BasePopup& f) { f.removeSelf(); }); });
        return;
    }
    if (!options_.fadeOnClose) {
        shown->removeSelf();
        return;
    }
    // The callback holds a `Ref` and goes through `with`, as the frame may be gone by the time the
    // fade ends.
    platform::Ref<BasePopup> fading = shown;
    context_.loop.transitions().to(shown, {.timeMs = kFadeMs, .alpha = 0.0, .onComplete = [fading] {
                                               fading.with([](BasePopup& f) { f.removeSelf(); });
                                           }});
}

}  // namespace ui::control
