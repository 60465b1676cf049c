/*
 * Hands out planned faults by command name and parks the requests that stall. A request first
 * takes its fault, then brings it to the stall; one mutex guards the table, the release count and
 * the stop flag.
 */
#include "standin/Faults.hpp"

namespace standin {

void Faults::set(const std::string& command, FaultKind kind, int times) {
    std::lock_guard lock(mutex_);
    faults_[command] = Entry{kind, times};
}

void Faults::hold(const std::string& command, int times) {
    std::lock_guard lock(mutex_);
    faults_[command] = Entry{FaultKind::Stall, times, true};
}

void Faults::clear() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::optional<TakenFault> Faults::take(const std::string& command) {
    std::lock_guard lock(mutex_);
    const auto it = faults_.find(command);
    if (it == faults_.end()) return std::nullopt;
    const TakenFault taken{it->second.kind, releases_, it->second.untilReleased};
    // With times 2 the second take erases the entry; kEveryTime is never counted down.
    if (it->second.times != kEveryTime && --it->second.times <= 0) faults_.erase(it);
    return taken;
}

void Faults::stall(const TakenFault& fault, std::chrono::milliseconds length) {
    std::unique_lock lock(mutex_);
    ++waiting_;
    // A release made between the take and this wait has already changed the count, so the wait
    // ends at once.
    const auto over = [&] { return shutDown_ || releases_ != fault.releases; };
    if (fault.untilReleased)
        released_.wait(lock, over);
    else
        released_.wait_for(lock, length, over);
    --waiting_;
}

void Faults::releaseStalls() {
    {
        std::lock_guard lock(mutex_);
        ++releases_;
    }
    released_.notify_all();
}

void Faults::shutDown() {
    {
        std::lock_guard lock(mutex_);
        shutDown_ = true;
    }
    released_.notify_all();
}

}  // namespace standin
