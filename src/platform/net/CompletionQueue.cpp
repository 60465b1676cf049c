/*
 * Keeps finished requests with their completions in a first-in, first-out queue and runs them when
 * the owner asks for delivery.
 */
#include "platform/net/CompletionQueue.hpp"

#include <algorithm>

namespace platform {

void CompletionQueue::push(RequestId id, HttpCompletion completion, HttpResponse response) {
    entries_.push_back({id, std::move(completion), std::move(response)});
}

bool CompletionQueue::cancel(RequestId id) {
    return std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; }) > 0;
}

void CompletionQueue::deliver() {
    while (!entries_.empty()) {
        Entry entry = std::move(entries_.front());
        entries_.pop_front();
        // An empty completion is skipped, but its entry is already consumed.
        if (entry.completion) entry.completion(entry.response);
    }
}

}  // namespace platform
