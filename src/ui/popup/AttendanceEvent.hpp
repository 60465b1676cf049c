#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/db/SqlTypes.hpp"

namespace ui::popup {

// The attendance mask and server time of the last login that carried both, kept for the process; answers
// whether today's attendance is done for the away reminder.
class AttendanceEvent {
  public:
    using Calendar = std::function<platform::Rows()>;

    explicit AttendanceEvent(Calendar calendar) : calendar_(std::move(calendar)) {}

    // Keeps both values; false (nothing kept) when either is missing or not a number.
    bool keep(const nlohmann::json& mask, const nlohmann::json& serverTime);
    std::optional<int64_t> attValue() const { return attValue_; }
    std::optional<int64_t> serverTime() const { return serverTime_; }

    // From 10:00 on false; before, whether the kept mask has the day of the local time (false with no mask or
    // no calendar row for that time).
    bool getPushAlert(int64_t localTime) const;

    platform::Rows calendar() const { return calendar_ ? calendar_() : platform::Rows{}; }

  private:
    Calendar calendar_;
    std::optional<int64_t> attValue_;
    std::optional<int64_t> serverTime_;
};

}  // namespace ui::popup
