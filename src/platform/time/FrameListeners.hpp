#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class DisplayObject;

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
    // Asks for the next frame at the frame rate for a change of `object`, as long as that change could show;
    // the loop judges whether it could.
    void requestFrameFor(const std::shared_ptr<const DisplayObject>& object) {
        requestsFor_.push_back(object);
    }
    const std::vector<std::weak_ptr<const DisplayObject>>& frameRequestsFor() const { return requestsFor_; }
    // Asks for a frame no later than `ms`, whatever shows.
    void requestFrameBy(int64_t ms) { requestedBy_ = requestedBy_ ? std::min(*requestedBy_, ms) : ms; }
    std::optional<int64_t> frameRequestedBy() const { return requestedBy_; }

  private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
    bool frameRequested_ = false;
    std::vector<std::weak_ptr<const DisplayObject>> requestsFor_;
    std::optional<int64_t> requestedBy_;
};

}  // namespace platform
