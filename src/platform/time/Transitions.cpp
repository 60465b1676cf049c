/*
 * Moves numeric properties of display objects towards target values, one step per update(). Both
 * from() and delay() prepare their parameters and hand over to to(), which queues a state in
 * running_. Handles refer to that state weakly, and cancelling through one only sets its done
 * flag; update() sweeps out finished states at its end. Objects are held weakly too, so a queued
 * transition does not keep its object alive.
 */
#include "platform/time/Transitions.hpp"

#include <algorithm>
#include <array>

#include "platform/time/Clock.hpp"

namespace platform {

namespace {

// These values index the arrays built in targetsOf() and from(), so the order must be the same in
// all of them.
enum Property { Alpha, X, Y, XScale, YScale, Rotation, PropertyCount };

std::array<std::optional<double>, PropertyCount> targetsOf(const TransitionParams& params) {
    return {params.alpha, params.x, params.y, params.xScale, params.yScale, params.rotation};
}

double read(const DisplayObject& o, int p) {
    switch (p) {
        case Alpha:
            return o.alpha();
        case X:
            return o.x();
        case Y:
            return o.y();
        case XScale:
            return o.xScale();
        case YScale:
            return o.yScale();
        default:
            return o.rotation();
    }
}

void write(DisplayObject& o, int p, double v) {
    switch (p) {
        case Alpha:
            o.setAlpha(v);
            break;
        case X:
            o.setX(v);
            break;
        case Y:
            o.setY(v);
            break;
        case XScale:
            o.setXScale(v);
            break;
        case YScale:
            o.setYScale(v);
            break;
        default:
            o.setRotation(v);
            break;
    }
}

}  // namespace

struct TransitionHandle::State {
    const Clock* clock = nullptr;
    std::weak_ptr<DisplayObject> object;
    // Tells a delay, which never had an object, from a transition whose object has died; the weak
    // pointer locks to null in both cases.
    bool hasObject = false;
    TransitionParams params;
    int64_t startMs = 0;  // when the change begins, after the delay
    int64_t pausedAtMs = 0;
    bool started = false, paused = false, done = false;
    std::array<std::optional<double>, PropertyCount> from, to;
};

void TransitionHandle::cancel() {
    if (auto s = state_.lock()) s->done = true;
}

void TransitionHandle::pause() {
    auto s = state_.lock();
    if (!s || s->done || s->paused) return;
    s->paused = true;
    s->pausedAtMs = s->clock->nowMs();
}

void TransitionHandle::resume() {
    auto s = state_.lock();
    if (!s || s->done || !s->paused) return;
    s->paused = false;
    // Shifts the start by the length of the pause: start 100, paused at 300 and resumed at 800
    // gives start 600, so 200 ms have elapsed as before.
    s->startMs += s->clock->nowMs() - s->pausedAtMs;
}

bool TransitionHandle::isActive() const {
    auto s = state_.lock();
    return s && !s->done;
}

TransitionHandle Transitions::to(const std::shared_ptr<DisplayObject>& object, TransitionParams params) {
    auto state = std::make_shared<TransitionHandle::State>();
    state->clock = &clock_;
    state->object = object;
    state->hasObject = object != nullptr;
    state->startMs = clock_.nowMs() + std::max<int64_t>(0, params.delayMs);
    state->to = targetsOf(params);
    state->params = std::move(params);
    running_.push_back(state);
    return TransitionHandle(state);
}

TransitionHandle Transitions::from(const std::shared_ptr<DisplayObject>& object, TransitionParams params) {
    if (!object) return {};
    const auto start = targetsOf(params);
    TransitionParams back = params;
    back.alpha = back.x = back.y = back.xScale = back.yScale = back.rotation = std::nullopt;
    std::array<std::optional<double>*, PropertyCount> slots = {&back.alpha,  &back.x,      &back.y,
                                                               &back.xScale, &back.yScale, &back.rotation};
    for (int p = 0; p < PropertyCount; ++p) {
        if (!start[p]) continue;
        *slots[p] = read(*object, p);
        // Written only after the current value was saved as the target, and at once, even when
        // delayMs holds back the change itself.
        write(*object, p, *start[p]);
    }
    return to(object, std::move(back));
}

TransitionHandle Transitions::delay(int64_t ms, std::function<void()> onComplete) {
    TransitionParams params;
    // With no object and no targets, update() only waits for the time to pass and then calls
    // onComplete.
    params.timeMs = ms;
    params.onComplete = std::move(onComplete);
    return to(nullptr, std::move(params));
}

void Transitions::cancelFor(const DisplayObject* object) {
    for (auto& s : running_)
        if (s->object.lock().get() == object) s->done = true;
}

void Transitions::cancelAll() {
    // The flag also stops states that update() still holds in its copy of the list when a handler
    // calls this.
    for (auto& s : running_) s->done = true;
    running_.clear();
}

// Finds when update() next has work: now for a change that shows, otherwise the end of the delay
// or of the transition. With start 100 and timeMs 400, a plain delay gives 100 when asked at 50
// and 500 when asked at 200.
std::optional<int64_t> Transitions::nextUpdateMs(const ShowCheck& shows) const {
    const int64_t now = clock_.nowMs();
    std::optional<int64_t> next;
    for (const auto& s : running_) {
        if (s->done || s->paused) continue;
        int64_t due = s->startMs + s->params.timeMs;
        if (now < s->startMs) {
            due = s->startMs;
        } else if (s->hasObject) {
            const auto object = s->object.lock();
            // A dead object also asks for an update now, which then retires the transition.
            if (!object || shows(*object, s->to[Alpha].has_value())) return now;
        }
        next = next ? std::min(*next, due) : due;
    }
    return next;
}

void Transitions::update() {
    const int64_t now = clock_.nowMs();
    // Transitions started by on-complete handlers begin with the next update.
    const auto current = running_;
    for (const auto& s : current) {
        if (s->done || s->paused || now < s->startMs) continue;
        auto object = s->object.lock();
        if (s->hasObject && (!object || object->isRemoved())) {
            s->done = true;
            continue;
        }
        // Start values are read at the first step, so changes made to the object during the delay
        // are taken into account.
        if (!s->started) {
            s->started = true;
            for (int p = 0; p < PropertyCount; ++p)
                if (s->to[p]) s->from[p] = read(*object, p);
        }
        const int64_t elapsed = now - s->startMs;
        const double fraction =
            s->params.timeMs <= 0 ? 1.0 : std::min(1.0, double(elapsed) / double(s->params.timeMs));
        // The last step applies the full change whatever the easing function would return at 1.
        const double eased = fraction >= 1.0 ? 1.0 : s->params.easing(fraction);
        for (int p = 0; p < PropertyCount && object; ++p)
            if (s->to[p]) write(*object, p, *s->from[p] + (*s->to[p] - *s->from[p]) * eased);
        if (fraction >= 1.0) {
            // Set before the handler runs, so isActive() is already false inside it.
            s->done = true;
            if (s->params.onComplete) s->params.onComplete();
        }
    }
    std::erase_if(running_, [](const auto& s) { return s->done; });
}

}  // namespace platform
