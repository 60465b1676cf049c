/*
 * Stands in for the device's notification service in tests by keeping requests in a list, in the
 * order they were scheduled, without ever delivering them.
 */
#pragma once

#include <vector>

#include "platform/notify/LocalNotifications.hpp"

// Local notifications that only record what was scheduled and cancelled.
class RecordingNotifications final : public platform::LocalNotifications {
  public:
    platform::NotificationId schedule(platform::NotificationRequest request) override {
        // Ids start at 1 and are not reused, since cancelling leaves lastId_ alone.
        pending_.push_back({++lastId_, 0, std::move(request)});
        return lastId_;
    }
    bool cancel(platform::NotificationId id) override {
        const auto before = pending_.size();
        std::erase_if(pending_, [&](const auto& n) { return n.id == id; });
        // True only if an entry was really removed; an unknown id gives false.
        return pending_.size() != before;
    }
    void cancelAll() override {
        pending_.clear();
        ++cancelAllCount;
    }
    std::vector<platform::ScheduledNotification> pending() const override { return pending_; }
    void setDeliveryListener(DeliveryListener) override {}

    // Counts the calls, also those made while nothing was pending.
    int cancelAllCount = 0;

  private:
    std::vector<platform::ScheduledNotification> pending_;
    platform::NotificationId lastId_ = 0;
};
