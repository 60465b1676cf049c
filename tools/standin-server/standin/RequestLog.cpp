/*
 * Keeps the newest requests under a mutex, while `received_` counts all arrivals since the last
 * clear: after 1001 requests size() is 1001 and entries() returns 1000.
 */
#include "standin/RequestLog.hpp"

namespace standin {

void RequestLog::add(LoggedRequest request) {
    const auto cut = [](std::string& text) {
        if (text.size() > kKeptBytes) {
            text.resize(kKeptBytes);
            // resize() alone would keep the large buffer allocated.
            text.shrink_to_fit();
        }
    };
    cut(request.body);
    for (std::string& value : request.values) cut(value);
    {
        std::lock_guard lock(mutex_);
        entries_.push_back(std::move(request));
        if (entries_.size() > kKept) entries_.pop_front();
        ++received_;
    }
    added_.notify_all();
}

std::vector<LoggedRequest> RequestLog::entries() const {
    std::lock_guard lock(mutex_);
    return {entries_.begin(), entries_.end()};
}

std::size_t RequestLog::size() const {
    std::lock_guard lock(mutex_);
    return received_;
}

void RequestLog::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    received_ = 0;
}

bool RequestLog::waitForSize(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // The predicate is tested before waiting and after each wake-up, so a count already reached
    // returns at once.
    return added_.wait_for(lock, timeout, [&] { return received_ >= count; });
}

}  // namespace standin
