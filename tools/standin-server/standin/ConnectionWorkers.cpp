#include "standin/ConnectionWorkers.hpp"

#include <system_error>
#include <thread>

namespace standin {

ConnectionWorkers::ConnectionWorkers(std::size_t base, std::size_t limit, std::chrono::milliseconds idleEnd)
    : base_(base), limit_(limit), idleEnd_(idleEnd) {}

ConnectionWorkers::~ConnectionWorkers() {
    shutdown();
}

void ConnectionWorkers::enqueue(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    if (idle_ >= tasks_.size() || threads_ >= limit_) {
        wake_.notify_one();
        return;
    }
    try {
        std::thread([this] { work(); }).detach();
        ++threads_;
    } catch (const std::system_error&) {
        // No thread to be had now: the task waits for one that is running.
        wake_.notify_one();
    }
}

void ConnectionWorkers::shutdown() {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    wake_.notify_all();
    ended_.wait(lock, [this] { return threads_ == 0; });
}

std::size_t ConnectionWorkers::threads() const {
    std::lock_guard lock(mutex_);
    return threads_;
}

void ConnectionWorkers::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        ++idle_;
        const bool woken = wake_.wait_for(lock, idleEnd_, [this] { return stopping_ || !tasks_.empty(); });
        --idle_;
        if (tasks_.empty() && (stopping_ || (!woken && threads_ > base_))) break;
        if (tasks_.empty()) continue;
        // The newest connection first: one that waits here waits behind busy threads, and when idle peers
        // have taken every thread, a live request that came after them is served by the next thread free.
        std::function<void()> task = std::move(tasks_.back());
        tasks_.pop_back();
        lock.unlock();
        task();
        lock.lock();
    }
    --threads_;
    // Told under the lock: once it is released this thread touches nothing of the object.
    ended_.notify_all();
}

}  // namespace standin
