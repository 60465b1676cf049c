#pragma once

#include "platform/net/HttpTypes.hpp"

namespace platform {

/// HTTP on the event loop. `send` only queues: the request starts on the loop's next poll and its completion
/// runs later on the loop, exactly once, never inside `send`. Completions run in the order the results
/// arrived. Both calls are safe inside a completion.
class HttpTransport {
  public:
    virtual ~HttpTransport() = default;

    virtual RequestId send(HttpRequest request, HttpCompletion completion) = 0;

    /// Stops the request; its completion never runs and a download leaves no file behind. False when the
    /// request is unknown or its completion has already run.
    virtual bool cancel(RequestId id) = 0;
};

}  // namespace platform
