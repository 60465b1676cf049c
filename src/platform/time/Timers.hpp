#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Clock;

// Handle to a scheduled timer; every operation is safe on a finished or cancelled timer.
class TimerHandle {
  public:
    struct State;
    TimerHandle() = default;
    explicit TimerHandle(std::weak_ptr<State> state) : state_(std::move(state)) {}
    void cancel();
    void pause();
    void resume();
    bool isActive() const;
    bool isPaused() const;

  private:
    std::weak_ptr<State> state_;
};

// Timers driven by the loop's clock. A timer fires every `delayMs` until it has fired `iterations` times
// (0: forever); its callback receives the tick count from 1. Timers due in one update fire in due order, then
// in the order they were scheduled; a zero-delay timer fires on the next update.
class Timers {
  public:
    using Callback = std::function<void(int count)>;
    static constexpr int kForever = 0;

    explicit Timers(const Clock& clock) : clock_(clock) {}
    TimerHandle schedule(int64_t delayMs, Callback callback, int iterations = 1);
    TimerHandle after(int64_t delayMs, std::function<void()> callback);
    void update();
    std::size_t activeCount() const;
    // When the earliest running timer is due, if one is.
    std::optional<int64_t> nextDueMs() const;
    void cancelAll();

  private:
    const Clock& clock_;
    std::vector<std::shared_ptr<TimerHandle::State>> timers_;
    uint64_t nextSequence_ = 0;
};

struct TimerHandle::State {
    const Clock* clock = nullptr;
    int64_t delayMs = 0;
    int64_t dueMs = 0;
    int64_t remainingMs = 0;  // while paused
    int iterations = 1;
    int fired = 0;
    uint64_t sequence = 0;
    bool cancelled = false;
    bool paused = false;
    Timers::Callback callback;
};

}  // namespace platform
