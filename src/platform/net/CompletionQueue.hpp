#pragma once

#include <deque>

#include "platform/net/HttpTypes.hpp"

namespace platform {

/// Finished requests waiting for their completion to run on the loop, in the order they finished.
class CompletionQueue {
  public:
    void push(RequestId id, HttpCompletion completion, HttpResponse response);

    /// Drops the entry of `id`; false when there is none.
    bool cancel(RequestId id);

    /// Runs every queued completion in order, each taken off the queue before it runs, so a completion may
    /// cancel a later one or queue new work.
    void deliver();

    bool empty() const { return entries_.empty(); }

  private:
    struct Entry {
        RequestId id;
        HttpCompletion completion;
        HttpResponse response;
    };
    std::deque<Entry> entries_;
};

}  // namespace platform
