#pragma once

#include <functional>
#include <vector>

namespace platform {

// Work requested inside a handler, run at the next safe point of the frame in the order requested.
class DeferQueue {
  public:
    void post(std::function<void()> work) { queue_.push_back(std::move(work)); }
    // Runs everything queued, including work queued while running.
    void drain() {
        while (!queue_.empty()) {
            auto batch = std::move(queue_);
            queue_.clear();
            for (auto& work : batch) work();
        }
    }
    bool empty() const { return queue_.empty(); }

  private:
    std::vector<std::function<void()>> queue_;
};

}  // namespace platform
