#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace standin {

// One request as it arrived. `command` is empty for a body that did not parse.
struct LoggedRequest {
    int serverId = 0;      // 0 the login server, else the game server's Id
    std::string endpoint;  // "Gateway.ashx" or "Msg.ashx"
    std::string command;
    std::vector<std::string> values;    // unescaped
    std::optional<std::string> cookie;  // the "vkt" cookie, when the request carried one
    std::string body;
};

// The requests the server received, in arrival order, for tests to read: the last kKept of them, each body
// and value cut to kKeptBytes, so a long run or large bodies cannot grow the server without bound.
// Thread-safe.
class RequestLog {
  public:
    static constexpr std::size_t kKept = 1000;
    static constexpr std::size_t kKeptBytes = 4096;

    void add(LoggedRequest request);
    std::vector<LoggedRequest> entries() const;
    // How many requests arrived since the start or the last clear (also those no longer kept).
    std::size_t size() const;
    void clear();
    // Waits until at least `count` requests have arrived; false when `timeout` passed first.
    bool waitForSize(std::size_t count, std::chrono::milliseconds timeout) const;

  private:
    mutable std::mutex mutex_;
    mutable std::condition_variable added_;
    std::deque<LoggedRequest> entries_;
    std::size_t received_ = 0;
};

}  // namespace standin
