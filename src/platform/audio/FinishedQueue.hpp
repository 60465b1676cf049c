#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

// Playbacks the audio thread saw end, waiting for the event loop. Pushing takes only this queue's lock, so
// it is safe from the mixer's callbacks, which run with the audio device locked.
class FinishedQueue {
  public:
    struct Entry {
        int channel = 0;
        uint64_t playbackId = 0;
    };

    void push(Entry entry) {
        std::lock_guard lock(mutex_);
        entries_.push_back(entry);
    }
    std::vector<Entry> take() {
        std::lock_guard lock(mutex_);
        std::vector<Entry> taken;
        taken.swap(entries_);
        return taken;
    }

  private:
    std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace platform
