/*
 * Queues work and drains it from a loop poller that stays registered as long as the object lives.
 */
#include "platform/native/NextFrame.hpp"

#include "platform/loop/EventLoop.hpp"

namespace platform {

NextFrame::NextFrame(EventLoop& loop) : loop_(loop) {
    pollerId_ = loop_.addPoller([this] { run(); });
}

NextFrame::~NextFrame() {
    loop_.removePoller(pollerId_);
}

void NextFrame::post(std::function<void()> work) {
    queue_.push_back(std::move(work));
    loop_.requestFrame();
}

void NextFrame::run() {
    // Work may call post(), which would grow queue_ during the walk.
    auto batch = std::move(queue_);
    queue_.clear();
    for (auto& work : batch) work();
}

}  // namespace platform
