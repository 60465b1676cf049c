#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

struct NotificationRequest {
    // When it fires: at `at` when given, else `secondsFromNow` after scheduling.
    double secondsFromNow = 0;
    std::optional<std::chrono::system_clock::time_point> at;
    std::string alert;
    int badge = 0;
    std::string sound;
    nlohmann::json custom = nlohmann::json::object();
};

using NotificationId = int64_t;  // 0 stands for none

struct ScheduledNotification {
    NotificationId id = 0;
    int64_t dueMs = 0;  // on the event loop's clock
    NotificationRequest request;
};

// Local notifications of the app: scheduled, listed, cancelled, and handed to the delivery listener on the
// event loop when they fall due.
class LocalNotifications {
  public:
    using DeliveryListener = std::function<void(const ScheduledNotification&)>;

    virtual ~LocalNotifications() = default;
    // The handle that cancels it; 0 when the request is refused (a time that is not a number).
    virtual NotificationId schedule(NotificationRequest request) = 0;
    // False when no pending notification has that handle.
    virtual bool cancel(NotificationId id) = 0;
    virtual void cancelAll() = 0;
    // Pending notifications, the soonest first.
    virtual std::vector<ScheduledNotification> pending() const = 0;
    virtual void setDeliveryListener(DeliveryListener listener) = 0;
};

}  // namespace platform
