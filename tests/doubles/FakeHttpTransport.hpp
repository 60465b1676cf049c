#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/net/CompletionQueue.hpp"
#include "platform/net/HttpTransport.hpp"
#include "platform/store/Files.hpp"

namespace platform {

class EventLoop;

/// An in-memory transport for tests. Every request is logged; on each poll of the loop, waiting requests
/// take the queued canned replies in the order they were sent, and a request without one waits until its
/// time-out passes on the loop's clock. Completions follow the rules of every transport: never inside
/// `send`, in order, and a request sent from a completion is answered on the next poll at the earliest.
/// With `files`, a download answered with a 2xx reply stores the reply's body in its file.
class FakeHttpTransport : public HttpTransport {
  public:
    struct LoggedRequest {
        RequestId id;
        HttpRequest request;
    };

    explicit FakeHttpTransport(EventLoop& loop, std::optional<Files> files = std::nullopt);
    ~FakeHttpTransport() override;
    FakeHttpTransport(const FakeHttpTransport&) = delete;
    FakeHttpTransport& operator=(const FakeHttpTransport&) = delete;

    RequestId send(HttpRequest request, HttpCompletion completion) override;
    bool cancel(RequestId id) override;

    /// Queues the answer for the next waiting request (any kind: a reply, a transport failure, ...).
    void queueResponse(HttpResponse response);
    void queueReply(int status, std::string body = {}, HttpHeaders headers = {});
    void queueTransportFailure(std::string error = "connection refused");

    /// Every request sent, in order, cancelled ones included.
    const std::vector<LoggedRequest>& requests() const { return log_; }
    const HttpRequest& lastRequest() const { return log_.back().request; }
    /// Requests sent and neither answered nor cancelled.
    std::size_t waitingCount() const { return waiting_.size(); }

  private:
    struct Waiting {
        RequestId id;
        HttpCompletion completion;
        int64_t sentMs;
    };

    void poll();
    std::optional<HttpResponse> refusal(const HttpRequest& request) const;
    HttpResponse answer(const HttpRequest& request, HttpResponse canned) const;
    const HttpRequest& requestOf(RequestId id) const;

    EventLoop& loop_;
    std::optional<Files> files_;
    int pollerId_;
    RequestId nextId_ = 1;
    std::vector<LoggedRequest> log_;
    std::deque<Waiting> waiting_;
    std::deque<HttpResponse> canned_;
    CompletionQueue completions_;
};

}  // namespace platform
