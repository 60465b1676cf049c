#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// Callbacks run once per frame with the frame's time; removal is safe from inside a callback.
class FrameListeners {
  public:
    using Listener = std::function<void(int64_t nowMs)>;
    int add(Listener listener);
    void remove(int id);
    void run(int64_t nowMs);
    std::size_t size() const { return listeners_.size(); }
    // Asks for the next frame to come at the frame rate; the request lasts until the next run.
    void requestFrame() { frameRequested_ = true; }
    bool frameRequested() const { return frameRequested_; }

  private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
    bool frameRequested_ = false;
};

}  // namespace platform
