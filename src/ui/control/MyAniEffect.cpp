/*
 * Plays one image through a stored transition, once or in a loop. `create` only builds the effect;
 * `action` starts a run, and the end of that run comes back through `runEnded`, which either calls
 * `action` again or removes the effect.
 */
#include "ui/control/MyAniEffect.hpp"

namespace ui::control {

std::shared_ptr<MyAniEffect> MyAniEffect::create(const ControlContext& context, const std::string& imagePath,
                                                 double x, double y, double w, double h,
                                                 platform::TransitionParams animation, bool loop) {
    auto effect =
        std::shared_ptr<MyAniEffect>(new MyAniEffect(context.loop.transitions(), std::move(animation), loop));
    effect->img_ = effect->add(context.images.newImage(imagePath, x, y, w, h));
    effect->setReferencePoint(platform::ReferencePoint::Center);
    return effect;
}

void MyAniEffect::action(bool start) {
    // Cancelling first keeps a restart from leaving two runs on the same image.
    actionId_.cancel();
    if (!start) return;
    // The completion is replaced on a copy, because `runEnded` still needs the caller's own one in
    // `animation_`.
    platform::TransitionParams run = animation_;
    // Held weakly, so the pending completion doesn't keep the effect alive.
    std::weak_ptr<MyAniEffect> weak = std::static_pointer_cast<MyAniEffect>(shared_from_this());
    run.onComplete = [weak] {
        if (auto self = weak.lock()) self->runEnded();
    };
    actionId_ = transitions_.to(shared_from_this(), std::move(run));
}

void MyAniEffect::runEnded() {
    if (animation_.onComplete) animation_.onComplete();
    if (loop_)
        action(true);
    else
        removeSelf();
}

}  // namespace ui::control
