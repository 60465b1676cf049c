/*
 * Counts a number from its old to its new value over timed frames and passes each text to show_;
 * reset has to come before update, which uses the timers it stores.
 */
#include "ui/popup/BattleLeadership.hpp"

#include <algorithm>
#include <cmath>

namespace ui::popup {

void BattleLeadership::reset(platform::Timers& timers, int64_t leadership, Show show) {
    counter_.cancel();
    timers_ = &timers;
    show_ = std::move(show);
    leadership_ = leadership;
    nowLeadership_ = leadership;
    preLeadership_ = leadership;
    frame_ = 0;
    this->show(leadership);
}

void BattleLeadership::update(int64_t sum, int period) {
    if (sum == nowLeadership_) return;
    preLeadership_ = nowLeadership_;
    nowLeadership_ = sum;
    if (counter_.isActive()) {
        show(nowLeadership_);
        return;
    }
    frame_ = 0;
    leadershipAni();
    counter_ = timers_->schedule(
        period / 30, [this](int) { leadershipAni(); }, kFrames - 1);
}

void BattleLeadership::leadershipAni() {
    ++frame_;
    if (frame_ >= kFrames) {
        show(nowLeadership_);
        counter_.cancel();
        return;
    }
    // Going from 5 to 0 gives floor(-0.5) = -1, so frame 6 would show -1 without the lower bound
    // of 0; the last frame shows the exact target, whatever the rounding left.
    const double step = std::floor(static_cast<double>(nowLeadership_ - preLeadership_) / kFrames);
    show(std::max<int64_t>(0, preLeadership_ + static_cast<int64_t>(step) * frame_));
}

void BattleLeadership::show(int64_t value) const {
    if (show_) show_(std::to_string(value) + "/" + std::to_string(leadership_));
}

}  // namespace ui::popup
