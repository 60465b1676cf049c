/*
 * Sends each request down one of two paths, chosen afresh on every call by usesLocalNotifications:
 * the platform's scheduler or the native bridge. What notify returns belongs to the path that made
 * it and is what cancel expects back.
 */
#include "libs/utils/NotificationUtil.hpp"

#include "libs/enum/Platform.hpp"
#include "platform/bridge/NativeBridge.hpp"
#include "platform/device/DeviceInfo.hpp"

namespace libs::utils {

NotificationUtil::NotificationUtil(const platform::DeviceInfo& device,
                                   platform::LocalNotifications& notifications,
                                   platform::NativeBridge* nativeCode)
    : device_(device), notifications_(notifications), nativeCode_(nativeCode) {}

// The null test comes first, and the other methods rely on it: when this is false nativeCode_ is
// not null, so they use it without a test of their own.
bool NotificationUtil::usesLocalNotifications() const {
    return nativeCode_ == nullptr || device_.platformName() == libs::enum_::Platform::IOS;
}

platform::NotificationId NotificationUtil::notify(int id, int badge, double minutes, const std::string& title,
                                                  const std::string& ticker, const std::string& message) {
    if (!usesLocalNotifications()) {
        nativeCode_->notification(id, badge, minutes, title, ticker, message);
        return id;
    }
    platform::NotificationRequest request;
    // The bridge takes minutes, this request takes seconds: 1.5 minutes becomes 90.
    request.secondsFromNow = minutes * 60;
    request.alert = message;
    request.badge = badge;
    auto handle = notifications_.schedule(std::move(request));
    // The refusal is only logged; the 0 still goes back to the caller, which must not keep it as a
    // handle.
    if (handle == 0) log_.warn("notification refused", {{"id", id}, {"minutes", minutes}});
    return handle;
}

void NotificationUtil::cancel(std::optional<platform::NotificationId> handle) {
    if (!usesLocalNotifications()) {
        // On this path the handle is the id that notify was given.
        nativeCode_->notificationCancel(platform::NativeBridge::kCancelOneNotification,
                                        static_cast<int>(handle.value_or(0)));
        return;
    }
    if (handle)
        notifications_.cancel(*handle);
    else
        notifications_.cancelAll();
}

void NotificationUtil::allCancel() {
    if (!usesLocalNotifications()) {
        nativeCode_->notificationCancel(platform::NativeBridge::kCancelAllNotifications, 0);
        return;
    }
    notifications_.cancelAll();
}

}  // namespace libs::utils
