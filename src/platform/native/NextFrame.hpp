#pragma once

#include <functional>
#include <vector>

namespace platform {

class EventLoop;

// Work run by a loop poller on the next frame, in the order posted; work posted while it runs waits for the
// frame after. What is still queued when the owner goes away is dropped.
class NextFrame {
  public:
    explicit NextFrame(EventLoop& loop);
    ~NextFrame();
    NextFrame(const NextFrame&) = delete;
    NextFrame& operator=(const NextFrame&) = delete;

    void post(std::function<void()> work);

  private:
    void run();

    EventLoop& loop_;
    std::vector<std::function<void()>> queue_;
    int pollerId_ = 0;
};

}  // namespace platform
