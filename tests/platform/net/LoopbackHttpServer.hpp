#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/HttpTypes.hpp"

namespace platform::testing {

/// A small HTTP/1.1 server on a free loopback port for transport tests: one thread per connection,
/// keep-alive, Content-Length bodies, replies written in one piece with TCP_NODELAY. Handlers run on the
/// connection's thread and may block (release them before the server is destroyed).
class LoopbackHttpServer {
  public:
    struct Request {
        std::string method;
        std::string target;  // path and query as sent
        HttpHeaders headers;
        std::string body;
        int connection = 0;  // which connection carried it, counted from 1
    };
    struct Reply {
        int status = 200;
        HttpHeaders headers;
        std::string body;
    };
    using Handler = std::function<void(const Request&, Reply&)>;

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// Answers requests for `path` (the target without its query); other paths get 404.
    void on(const std::string& path, Handler handler);

    std::string url(const std::string& target) const;
    std::vector<Request> received() const;

  private:
    void acceptLoop();
    void serve(int fd, int connection);
    Reply answer(const Request& request);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Handler> handlers_;
    std::vector<Request> received_;
    std::vector<int> clientFds_;
    std::vector<std::thread> connectionThreads_;
    std::thread acceptThread_;
};

/// A peer that accepts connections (in the kernel's backlog) and never answers.
class SilentPeer {
  public:
    SilentPeer();
    ~SilentPeer();
    SilentPeer(const SilentPeer&) = delete;
    SilentPeer& operator=(const SilentPeer&) = delete;

    std::string url(const std::string& target) const;

  private:
    int fd_ = -1;
    int port_ = 0;
};

/// A loopback port nobody listens on: connecting is refused.
int closedLoopbackPort();

}  // namespace platform::testing
