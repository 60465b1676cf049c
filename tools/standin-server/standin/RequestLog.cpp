#include "standin/RequestLog.hpp"

namespace standin {

void RequestLog::add(LoggedRequest request) {
    {
        std::lock_guard lock(mutex_);
        entries_.push_back(std::move(request));
    }
    added_.notify_all();
}

std::vector<LoggedRequest> RequestLog::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::size_t RequestLog::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

void RequestLog::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

bool RequestLog::waitForSize(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return added_.wait_for(lock, timeout, [&] { return entries_.size() >= count; });
}

}  // namespace standin
