/*
 * Fires callbacks at due times measured on the given clock, whenever update() is called. Timers
 * owns each timer's state, while a TimerHandle holds a weak reference to it and does nothing once
 * the state is gone. Cancelling through a handle only marks the state; update() drops marked
 * states after its callbacks have run.
 */
#include "platform/time/Timers.hpp"

#include <algorithm>

#include "platform/time/Clock.hpp"

namespace platform {

void TimerHandle::cancel() {
    if (auto s = state_.lock()) {
        s->cancelled = true;
        // Releases what the callback captured without waiting for the next update().
        s->callback = nullptr;
    }
}

void TimerHandle::pause() {
    auto s = state_.lock();
    if (!s || s->cancelled || s->paused) return;
    s->paused = true;
    // Keeps the time left: due at 500 and paused at 380 leaves 120, so resuming at 900 makes it
    // due at 1020.
    s->remainingMs = std::max<int64_t>(0, s->dueMs - s->clock->nowMs());
}

void TimerHandle::resume() {
    auto s = state_.lock();
    if (!s || s->cancelled || !s->paused) return;
    s->paused = false;
    s->dueMs = s->clock->nowMs() + s->remainingMs;
}

bool TimerHandle::isActive() const {
    auto s = state_.lock();
    return s && !s->cancelled;
}

bool TimerHandle::isPaused() const {
    auto s = state_.lock();
    return s && !s->cancelled && s->paused;
}

TimerHandle Timers::schedule(int64_t delayMs, Callback callback, int iterations) {
    auto state = std::make_shared<TimerHandle::State>();
    state->clock = &clock_;
    state->delayMs = std::max<int64_t>(0, delayMs);
    state->dueMs = clock_.nowMs() + state->delayMs;
    state->iterations = std::max(0, iterations);
    state->sequence = nextSequence_++;
    state->callback = std::move(callback);
    timers_.push_back(state);
    return TimerHandle(state);
}

TimerHandle Timers::after(int64_t delayMs, std::function<void()> callback) {
    return schedule(delayMs, [cb = std::move(callback)](int) { cb(); });
}

void Timers::update() {
    const int64_t now = clock_.nowMs();
    // Each due timer fires once per update, in due order; timers scheduled by callbacks wait for the next
    // update.
    std::vector<std::shared_ptr<TimerHandle::State>> due;
    for (const auto& t : timers_)
        if (!t->cancelled && !t->paused && t->dueMs <= now) due.push_back(t);
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a->dueMs != b->dueMs ? a->dueMs < b->dueMs : a->sequence < b->sequence;
    });
    // A repeating timer that fell behind catches up one tick per update: with a delay of 100 and
    // due at 100, an update at 350 fires it once and leaves it due at 200.
    for (const auto& t : due) {
        // An earlier callback in this same update may have cancelled or paused this timer.
        if (t->cancelled || t->paused) continue;
        ++t->fired;
        const bool last = t->iterations != kForever && t->fired >= t->iterations;
        // The copy stays valid when the callback cancels its own timer, which clears t->callback.
        Callback callback = t->callback;
        if (last) {
            t->cancelled = true;
            t->callback = nullptr;
        } else {
            // Keep the cadence: the next tick counts from the due time, not from this update.
            t->dueMs += std::max<int64_t>(t->delayMs, 1);
        }
        if (callback) callback(t->fired);
    }
    std::erase_if(timers_, [](const auto& t) { return t->cancelled; });
}

std::size_t Timers::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->cancelled; }));
}

std::optional<int64_t> Timers::nextDueMs() const {
    std::optional<int64_t> next;
    for (const auto& t : timers_)
        if (!t->cancelled && !t->paused && (!next || t->dueMs < *next)) next = t->dueMs;
    return next;
}

void Timers::cancelAll() {
    // States are marked as well as dropped, because update() may still hold them in its due list
    // when a callback calls this.
    for (auto& t : timers_) {
        t->cancelled = true;
        t->callback = nullptr;
    }
    timers_.clear();
}

}  // namespace platform
