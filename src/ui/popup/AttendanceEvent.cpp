/*
 * Stores the attendance mask and server time as a pair, and looks up a given time in the reward
 * calendar to test that day's bit.
 */
#include "ui/popup/AttendanceEvent.hpp"

#include "cls/utils/JsonRead.hpp"
#include "ui/popup/AttendanceWeek.hpp"

namespace ui::popup {
namespace {
constexpr int64_t kReminderTimeOfDay = 100'000;  // 10:00:00 as hhmmss
}

bool AttendanceEvent::keep(const nlohmann::json& mask, const nlohmann::json& serverTime) {
    const auto attended = mask.is_number_integer() ? cls::utils::toInt64(mask) : std::nullopt;
    const auto time = serverTime.is_number() ? cls::utils::toInt64(serverTime) : std::nullopt;
    // Both values are checked before either is stored, so a bad reply leaves the earlier pair
    // intact.
    if (!attended || !time) return false;
    attValue_ = *attended;
    serverTime_ = *time;
    return true;
}

bool AttendanceEvent::getPushAlert(int64_t localTime) const {
    // The remainder is hhmmss: 20240305095959 gives 95959, which is below 100000 and goes on to
    // the calendar.
    if (localTime % 1'000'000 >= kReminderTimeOfDay || !attValue_) return false;
    const auto week = AttendanceWeek::find(calendar(), localTime);
    return week.position && attendedOn(*attValue_, *week.position);
}

}  // namespace ui::popup
