#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/time/Timers.hpp"

namespace ui::popup {

// The leadership counter of one hero panel: the men still standing times their population value, shown as
// "<now>/<start>" and counted towards a new value in 10 frames, one every period / 30 ms.
class BattleLeadership {
  public:
    static constexpr int kFrames = 10;
    using Show = std::function<void(const std::string& text)>;

    BattleLeadership() = default;
    void reset(platform::Timers& timers, int64_t leadership, Show show);

    // `updateLeadership` with the recounted sum: heads for it from the value shown; a counter already running
    // shows the new value at once and goes on from its frame with the new ends.
    void update(int64_t sum, int period);
    void cancel() { counter_.cancel(); }

    int64_t leadership() const { return leadership_; }
    int64_t nowLeadership() const { return nowLeadership_; }
    int64_t preLeadership() const { return preLeadership_; }
    bool counting() const { return counter_.isActive(); }

  private:
    void leadershipAni();
    void show(int64_t value) const;

    platform::Timers* timers_ = nullptr;
    Show show_;
    int64_t leadership_ = 0;
    int64_t nowLeadership_ = 0;
    int64_t preLeadership_ = 0;
    int frame_ = 0;
    platform::TimerHandle counter_;
};

}  // namespace ui::popup
