/*
 * Starts horizontal transitions on a screen object; a null object is ignored, and then no
 * completion callback runs either.
 */
#include "cls/utils/SceneSlide.hpp"

namespace cls::utils {

void SceneSlide::slideIn(const std::shared_ptr<platform::DisplayObject>& object) const {
    if (!object) return;
    object->setX(contentWidth_);
    transitions_.to(object, {.timeMs = kSlideMs, .x = 0.0});
}

void SceneSlide::slideOut(const std::shared_ptr<platform::DisplayObject>& object,
                          std::function<void()> onComplete) const {
    if (!object) return;
    if (!onComplete) {
        // Held weakly so the callback itself doesn't keep the object alive. A callback given by
        // the caller replaces this removal.
        const std::weak_ptr<platform::DisplayObject> weak = object;
        onComplete = [weak] {
            if (const auto gone = weak.lock()) gone->removeSelf();
        };
    }
    transitions_.to(object, {.timeMs = kSlideMs, .x = -contentWidth_, .onComplete = std::move(onComplete)});
}

}  // namespace cls::utils
