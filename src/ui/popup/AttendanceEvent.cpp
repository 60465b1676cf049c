#include "ui/popup/AttendanceEvent.hpp"

#include "ui/popup/AttendanceWeek.hpp"

namespace ui::popup {
namespace {
constexpr int64_t kReminderTimeOfDay = 100'000;  // 10:00:00 as hhmmss
}

bool AttendanceEvent::keep(const nlohmann::json& mask, const nlohmann::json& serverTime) {
    if (!mask.is_number_integer() || !serverTime.is_number()) return false;
    attValue_ = mask.get<int64_t>();
    serverTime_ = serverTime.get<int64_t>();
    return true;
}

bool AttendanceEvent::getPushAlert(int64_t localTime) const {
    if (localTime % 1'000'000 >= kReminderTimeOfDay || !attValue_) return false;
    const auto week = AttendanceWeek::find(calendar(), localTime);
    return week.position && attendedOn(*attValue_, *week.position);
}

}  // namespace ui::popup
