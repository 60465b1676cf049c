/*
 * Runs a blink as a chain of single fades: blink sets the counters and calls step, and the end of
 * each fade calls step again until the count is used up and the object is bright. The chain's
 * record sits in states_ under the object's raw address and holds the object only weakly. stop
 * joins the same chain by moving the counter to its end.
 */
#include "libs/utils/Blinker.hpp"

namespace libs::utils {

namespace {

constexpr double kDimmed = 0.5;
constexpr double kBrightAbove = 0.9;

}  // namespace

Blinker::~Blinker() {
    // The fade callbacks capture this, so they must not outlive it.
    for (auto& [key, state] : states_) state.fade.cancel();
}

void Blinker::forgetDeadObjects() {
    std::erase_if(states_, [](const auto& entry) {
        const auto object = entry.second.object.lock();
        return !object || object->isRemoved();
    });
}

Blinker::State& Blinker::stateOf(const std::shared_ptr<platform::DisplayObject>& object) {
    // An address can be reused, so a dead object's entry has to go before the lookup.
    forgetDeadObjects();
    State& state = states_[object.get()];
    state.object = object;
    return state;
}

bool Blinker::isBlinking(const platform::DisplayObject& object) const {
    const auto it = states_.find(&object);
    return it != states_.end() && it->second.fade.isActive();
}

void Blinker::blink(const std::shared_ptr<platform::DisplayObject>& object, std::optional<int> count,
                    Done done) {
    if (!object || object->isRemoved()) return;
    State& state = stateOf(object);
    state.done = std::move(done);
    state.maxCount = 2 * count.value_or(kDefaultCount);
    state.count = 0;
    state.fade.cancel();
    step(object.get());
}

void Blinker::stop(const std::shared_ptr<platform::DisplayObject>& object, Done done) {
    if (!object || object->isRemoved()) return;
    State& state = stateOf(object);
    state.done = std::move(done);
    // With no fade running, done is stored but not called.
    if (!state.fade.isActive()) return;
    state.fade.cancel();
    state.count = state.maxCount;
    const auto* key = object.get();
    state.fade = transitions_.to(
        object, {.timeMs = kStopFadeMs, .alpha = 1.0, .onComplete = [this, key] { step(key); }});
}

void Blinker::step(const platform::DisplayObject* key) {
    const auto it = states_.find(key);
    if (it == states_.end()) return;
    State& state = it->second;
    const auto object = state.object.lock();
    if (!object || object->isRemoved()) return;
    ++state.count;
    const bool bright = object->alpha() > kBrightAbove;
    // With maxCount 2 from full opacity, step 1 dims, step 2 brightens and step 3 ends here. An
    // object that starts dim gets one more fade, so it still ends bright.
    if (state.count > state.maxCount && bright) {
        state.fade = {};
        // A copy, because done may start a new blink, which replaces state.done while it runs.
        const Done done = state.done;
        if (done) done(*object);
        return;
    }
    state.fade = transitions_.to(
        object,
        {.timeMs = kFadeMs, .alpha = bright ? kDimmed : 1.0, .onComplete = [this, key] { step(key); }});
}

}  // namespace libs::utils
