#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace standin {

// The threads that serve the server's connections. A connection holds its thread while it is open, also
// while its peer sends nothing, so a fixed number of threads lets idle or half-open peers starve every
// other request. Here a connection that finds no idle thread gets a new one at once, up to `limit`
// threads; past them the newest waiting connection is served first. Threads beyond the first `base` end
// after a while without work.
class ConnectionWorkers : public httplib::TaskQueue {
  public:
    ConnectionWorkers(std::size_t base, std::size_t limit, std::chrono::milliseconds idleEnd);
    ~ConnectionWorkers() override;
    ConnectionWorkers(const ConnectionWorkers&) = delete;
    ConnectionWorkers& operator=(const ConnectionWorkers&) = delete;

    void enqueue(std::function<void()> task) override;
    // Runs the queued tasks, then waits for every thread to end.
    void shutdown() override;

    // Threads now running, busy or idle.
    std::size_t threads() const;

  private:
    void work();

    const std::size_t base_, limit_;
    const std::chrono::milliseconds idleEnd_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, ended_;
    std::deque<std::function<void()>> tasks_;
    std::size_t threads_ = 0, idle_ = 0;
    bool stopping_ = false;
};

}  // namespace standin
