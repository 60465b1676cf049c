#pragma once

#include <cstddef>
#include <memory>

#include "platform/net/HttpTransport.hpp"
#include "platform/store/Files.hpp"

namespace platform {

class EventLoop;

/// HTTP through one curl multi handle on the event loop, which keeps connections open between requests.
/// A poller on the loop starts the queued requests, runs curl, ends requests whose time-out has passed on
/// the loop's clock and then runs the completions; curl is never called from a completion or a curl
/// callback. The transport also sets the loop's idle waiter, which sleeps until a socket is ready.
/// Downloads resolve their names through `files`. Destroying the transport (never from inside one of its
/// completions) drops every request without running its completion.
class CurlHttpTransport : public HttpTransport {
  public:
    static constexpr std::size_t kDefaultMaxBodyBytes = 64u << 20;

    CurlHttpTransport(EventLoop& loop, Files files, std::size_t maxBodyBytes = kDefaultMaxBodyBytes);
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    RequestId send(HttpRequest request, HttpCompletion completion) override;
    bool cancel(RequestId id) override;
    // True while some request waits to start, runs, or waits for its completion to run.
    bool busy() const;

  private:
    class Engine;
    std::unique_ptr<Engine> engine_;
};

}  // namespace platform
