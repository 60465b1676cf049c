#pragma once

#include <chrono>
#include <condition_variable>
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

// Every request the server received, in arrival order, for tests to read. Thread-safe.
class RequestLog {
  public:
    void add(LoggedRequest request);
    std::vector<LoggedRequest> entries() const;
    std::size_t size() const;
    void clear();
    // Waits until at least `count` requests have arrived; false when `timeout` passed first.
    bool waitForSize(std::size_t count, std::chrono::milliseconds timeout) const;

  private:
    mutable std::mutex mutex_;
    mutable std::condition_variable added_;
    std::vector<LoggedRequest> entries_;
};

}  // namespace standin
