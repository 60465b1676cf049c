/*
 * Keeps frame callbacks under increasing ids and runs them in the order they were added.
 */
#include "platform/time/FrameListeners.hpp"

#include <algorithm>

namespace platform {

int FrameListeners::add(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
}

void FrameListeners::remove(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void FrameListeners::run(int64_t nowMs) {
    // Cleared before the callbacks run, so that requests they make count for the next frame.
    frameRequested_ = false;
    requestsFor_.clear();
    requestedBy_.reset();
    // The copy lets callbacks add or remove listeners during the loop; an added one first runs
    // next time.
    const auto snapshot = listeners_;
    for (const auto& entry : snapshot) {
        const bool registered = std::any_of(listeners_.begin(), listeners_.end(),
                                            [&](const Entry& e) { return e.id == entry.id; });
        if (registered) entry.fn(nowMs);
    }
}

}  // namespace platform
