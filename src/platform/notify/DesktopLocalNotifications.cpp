/*
 * Holds requests in a list sorted by due time on the loop's clock; scheduling inserts into it,
 * cancelling erases from it, and a poller takes due entries off its front. The sorting lets the
 * poller stop at the first entry that is not yet due.
 */
#include "platform/notify/DesktopLocalNotifications.hpp"

#include <algorithm>
#include <cmath>

#include "platform/loop/EventLoop.hpp"

namespace platform {

DesktopLocalNotifications::DesktopLocalNotifications(EventLoop& loop, WallClock wallClock)
    : loop_(loop), wallClock_(std::move(wallClock)) {
    pollerId_ = loop_.addPoller([this] { deliverDue(); });
}

DesktopLocalNotifications::~DesktopLocalNotifications() {
    // The poller captured `this`, so it must not outlive the object; the loop in turn must still
    // exist here.
    loop_.removePoller(pollerId_);
}

NotificationId DesktopLocalNotifications::schedule(NotificationRequest request) {
    int64_t delayMs = 0;
    if (request.at) {
        delayMs = std::chrono::duration_cast<std::chrono::milliseconds>(*request.at - wallClock_()).count();
    } else if (std::isfinite(request.secondsFromNow)) {
        // The cap keeps a huge delay within 64 bits: 1e12 seconds become 1e15 milliseconds.
        delayMs = std::llround(std::min(request.secondsFromNow, 1e12) * 1000);
    } else {
        log_.warn("notification refused: its time is not a number");
        return 0;
    }
    // A time already past counts as a delay of 0, so it falls due at the next poll.
    const ScheduledNotification entry{nextId_++, loop_.nowMs() + std::max<int64_t>(delayMs, 0),
                                      std::move(request)};
    // upper_bound lands behind entries with the same due time, so equal times are delivered in the
    // order they were scheduled.
    const auto at =
        std::upper_bound(pending_.begin(), pending_.end(), entry.dueMs,
                         [](int64_t due, const ScheduledNotification& n) { return due < n.dueMs; });
    pending_.insert(at, entry);
    log_.debug("notification scheduled", {{"id", entry.id}, {"inMs", entry.dueMs - loop_.nowMs()}});
    return entry.id;
}

bool DesktopLocalNotifications::cancel(NotificationId id) {
    const auto removed = std::erase_if(pending_, [id](const ScheduledNotification& n) { return n.id == id; });
    log_.debug("notification cancelled", {{"id", id}, {"found", removed > 0}});
    return removed > 0;
}

void DesktopLocalNotifications::cancelAll() {
    log_.debug("every notification cancelled", {{"count", pending_.size()}});
    pending_.clear();
}

void DesktopLocalNotifications::deliverDue() {
    const int64_t now = loop_.nowMs();
    while (!pending_.empty() && pending_.front().dueMs <= now) {
        // Taken out of the list before the listener runs, so the listener may schedule or cancel
        // without invalidating `due`; the loop looks at the front afresh each time.
        ScheduledNotification due = std::move(pending_.front());
        pending_.erase(pending_.begin());
        delivered_.push_back(due);
        log_.info("notification due", {{"id", due.id}});
        if (listener_) listener_(due);
    }
}

}  // namespace platform
