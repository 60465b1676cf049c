/*
 * Picks a list's scroll friction and turns its stream of scroll events into a periodic tick sound.
 */
#include "libs/enum/svParam.hpp"

#include <utility>

#include "libs/enum/EffectType.hpp"
#include "libs/enum/Platform.hpp"

namespace libs::enum_ {

svParam::svParam(PlayEffect playEffect) : playEffect_(std::move(playEffect)) {}

double svParam::friction(std::string_view platformName) {
    return platformName == Platform::ANDROID ? 0.35 : 0.935;
}

bool svParam::listener(std::string_view phase) {
    if (phase == "press") {
        scrollDelay_ = 0;
        return false;
    }
    // Counting happens before the comparison, so the event that reaches the delay plays the tick
    // itself. The counter restarts even when no callback is set.
    if (++scrollDelay_ == EffectType::SCROLLVIEW_END_DELAY) {
        scrollDelay_ = 0;
        if (playEffect_) playEffect_(EffectType::SCROLLVIEW);
    }
    return true;
}

}  // namespace libs::enum_
