/*
 * Runs keyed series of callbacks: step makes one call and arms a timer that leads to the next
 * step, until the count is used up and the entry is erased. recall and stop change an entry and
 * then cut its wait short, so the change counts at once.
 */
#include "libs/utils/RecallRegistry.hpp"

namespace libs::utils {

RecallRegistry::~RecallRegistry() {
    for (auto& [key, entry] : entries_) entry.wait.cancel();
}

std::string RecallRegistry::freshKey() {
    std::string key;
    do {
        key = "recall" + std::to_string(random_.between(0, 1'000'000));
    } while (has(key));
    return key;
}

std::string RecallRegistry::recall(const std::optional<std::string>& key, Callback callback,
                                   std::optional<int64_t> intervalMs, std::optional<int> count) {
    const std::string name = key ? *key : freshKey();
    const auto it = entries_.find(name);
    if (it != entries_.end()) {
        Entry& entry = it->second;
        if (count) entry.count = *count;
        if (intervalMs) entry.intervalMs = *intervalMs;
        if (callback) entry.callback = std::move(callback);
        restartWaiting(name);
        return name;
    }
    // Stored before the first step, so a series of no calls leaves nothing behind.
    entries_[name] = {intervalMs.value_or(0), count.value_or(1), std::move(callback), {}};
    step(name);
    return name;
}

void RecallRegistry::stop(const std::string& key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return;
    // With no calls left, the next step goes below zero and erases the entry before it can call.
    it->second.count = 0;
    restartWaiting(key);
}

void RecallRegistry::restartWaiting(const std::string& key) {
    Entry& entry = entries_.at(key);
    // With no wait running, as inside the very first call of a series, the step under way goes on
    // with the changed entry.
    if (!entry.wait.isActive()) return;
    entry.wait.cancel();
    step(key);
}

void RecallRegistry::step(const std::string& key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return;
    // A count of 2 calls at 1 and at 0, and the third step reaches -1 and erases. The key
    // therefore stays taken for one interval after the last call.
    if (--it->second.count < 0) {
        entries_.erase(it);
        return;
    }
    const Callback callback = it->second.callback;  // the callback may change or stop its own series
    if (callback) callback();
    // Looked up again because the callback may have changed the map. A wait that already runs
    // stays the only one, as a second timer would double the calls.
    const auto again = entries_.find(key);
    if (again == entries_.end() || again->second.wait.isActive()) return;
    again->second.wait = timers_.after(again->second.intervalMs, [this, key] { step(key); });
}

}  // namespace libs::utils
