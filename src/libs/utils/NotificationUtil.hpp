#pragma once

#include <optional>
#include <string>

#include "platform/log/Logger.hpp"
#include "platform/notify/LocalNotifications.hpp"

namespace platform {
class DeviceInfo;
class NativeBridge;
}  // namespace platform

namespace libs::utils {

// Schedules and cancels one local notification: through the platform's local notifications on iOS and where
// there is no native bridge, through the native bridge elsewhere.
class NotificationUtil {
  public:
    NotificationUtil(const platform::DeviceInfo& device, platform::LocalNotifications& notifications,
                     platform::NativeBridge* nativeCode);

    // Fires `minutes` from now; gives back what cancels it (the platform's handle, or the id through the
    // bridge; 0 when the platform refused it).
    platform::NotificationId notify(int id, int badge, double minutes, const std::string& title,
                                    const std::string& ticker, const std::string& message);
    // Without a handle every pending notification goes.
    void cancel(std::optional<platform::NotificationId> handle = std::nullopt);
    void allCancel();
    // True when notifications go to the platform's local notifications (all of them cancel at once).
    bool usesLocalNotifications() const;

  private:
    const platform::DeviceInfo& device_;
    platform::LocalNotifications& notifications_;
    platform::NativeBridge* nativeCode_;
    platform::Logger log_{"notify"};
};

}  // namespace libs::utils
