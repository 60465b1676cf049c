/*
 * Drives a countdown from one repeating timer. setTimeLabel keeps the starting seconds in remain_
 * and schedules the ticks; tick subtracts its tick number from that unchanged start, and show
 * redraws the text with the result. A restart cancels the old timer first, and so do removal and
 * destruction, so one count at most is running.
 */
#include "cls/utils/MyTimeLabel.hpp"

#include <algorithm>
#include <limits>

#include "cls/utils/StringEx.hpp"

namespace cls::utils {

MyTimeLabel::~MyTimeLabel() {
    timer_.cancel();
}

std::shared_ptr<MyTimeLabel> MyTimeLabel::create(const MyLabel& labels, platform::Timers& timers,
                                                 const Params& params) {
    auto label = std::make_shared<MyTimeLabel>(Key{}, timers);
    labels.build(*label, {.text = params.text,
                          .x = params.x,
                          .y = params.y,
                          .size = params.size,
                          .color = params.color,
                          .align = params.align});
    // This has to wait until make_shared has returned: the weak pointer taken in setTimeLabel
    // needs an owning shared pointer.
    label->setTimeLabel({.text = params.text, .remain = params.remain, .callback = params.callback});
    return label;
}

std::string MyTimeLabel::timeToText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // 3725 seconds give 01:02:05, while 125 seconds give 02:05.
    const int64_t hours = seconds / 3600;
    const std::string rest =
        StringEx::fillZero(seconds / 60 % 60, 2) + ":" + StringEx::fillZero(seconds % 60, 2);
    return hours >= 1 ? StringEx::fillZero(hours, 2) + ":" + rest : rest;
}

void MyTimeLabel::show(int64_t seconds) {
    update(txt_ + "  " + timeToText(seconds));
}

void MyTimeLabel::setTimeLabel(const Count& count) {
    txt_ = count.text;
    callback_ = count.callback;
    // Cancelled before the early returns, so ticks of the old count can't be subtracted from a new
    // start.
    cancel();
    if (!count.remain) return;
    remain_ = *count.remain;
    if (remain_ <= 0) {
        show(0);
        return;
    }
    show(remain_);
    // The timer holds the label weakly, so a running count doesn't keep it alive.
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    timer_ = timers_.schedule(
        kTickMs,
        [weak](int k) {
            const auto self = std::static_pointer_cast<MyTimeLabel>(weak.lock());
            if (self) self->tick(k);
        },
        static_cast<int>(std::min<int64_t>(remain_, std::numeric_limits<int>::max())));
}

void MyTimeLabel::tick(int count) {
    if (isRemoved()) {
        cancel();
        return;
    }
    const int64_t left = remain_ - count;
    show(left);
    if (left <= 0 && callback_) {
        const Callback callback = callback_;  // it may restart the count
        callback(*this);
    }
}

void MyTimeLabel::cancel() {
    timer_.cancel();
}

}  // namespace cls::utils
