#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/device/Random.hpp"
#include "platform/time/Timers.hpp"

namespace libs::utils {

// Series of repeated calls under a key: n calls, the first at once and then one every interval.
class RecallRegistry {
  public:
    using Callback = std::function<void()>;

    RecallRegistry(platform::Timers& timers, platform::Random& random) : timers_(timers), random_(random) {}
    ~RecallRegistry();
    RecallRegistry(const RecallRegistry&) = delete;
    RecallRegistry& operator=(const RecallRegistry&) = delete;

    // Starts a series (without a key under a fresh "recall" + number), or changes the one under the key:
    // what is given replaces what it had, and a waiting series calls again at once. Returns the key.
    std::string recall(const std::optional<std::string>& key, Callback callback,
                       std::optional<int64_t> intervalMs, std::optional<int> count);
    // Ends the series without another call.
    void stop(const std::string& key);
    bool has(const std::string& key) const { return entries_.count(key) > 0; }

  private:
    struct Entry {
        int64_t intervalMs = 0;
        int count = 1;  // calls left
        Callback callback;
        platform::TimerHandle wait;
    };
    void step(const std::string& key);
    // Cancels a running wait and steps at once.
    void restartWaiting(const std::string& key);
    std::string freshKey();

    platform::Timers& timers_;
    platform::Random& random_;
    std::map<std::string, Entry> entries_;
};

}  // namespace libs::utils
