#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "platform/log/Logger.hpp"
#include "platform/notify/LocalNotifications.hpp"

namespace platform {

class EventLoop;

// Notifications kept in memory and delivered by a loop poller once the loop's clock reaches them; a date is
// turned into a delay with the wall clock at scheduling time. Delivered ones are kept in `delivered()`.
class DesktopLocalNotifications final : public LocalNotifications {
  public:
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    explicit DesktopLocalNotifications(EventLoop& loop, WallClock wallClock = std::chrono::system_clock::now);
    ~DesktopLocalNotifications() override;
    DesktopLocalNotifications(const DesktopLocalNotifications&) = delete;
    DesktopLocalNotifications& operator=(const DesktopLocalNotifications&) = delete;

    NotificationId schedule(NotificationRequest request) override;
    bool cancel(NotificationId id) override;
    void cancelAll() override;
    std::vector<ScheduledNotification> pending() const override { return pending_; }
    void setDeliveryListener(DeliveryListener listener) override { listener_ = std::move(listener); }

    const std::vector<ScheduledNotification>& delivered() const { return delivered_; }

  private:
    void deliverDue();

    EventLoop& loop_;
    WallClock wallClock_;
    Logger log_{"notify"};
    std::vector<ScheduledNotification> pending_;  // sorted by due time, then by handle
    std::vector<ScheduledNotification> delivered_;
    DeliveryListener listener_;
    NotificationId nextId_ = 1;
    int pollerId_ = 0;
};

}  // namespace platform
