#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/utils/NotificationUtil.hpp"

namespace libs::utils {

// The current local date and time as the number yyyymmddhhmmss.
int64_t localTimeNumber();

// What the away plan reads, each at the moment of planning.
struct PushAlertSources {
    std::function<const nlohmann::json*()> user;  // the stored user record; null without one
    std::function<double(const std::string& name)> scalar;
    // A notification text: the name of the text of that type and id.
    std::function<std::string(const std::string& type, const std::string& id)> text;
    std::function<bool()> pushOn;
    std::function<bool()> attendedToday;
    // The start times (seconds of the day) of the arena sessions of arena type 0, in table order.
    std::function<std::vector<int>()> arenaStarts;
    std::function<int64_t()> now = localTimeNumber;  // yyyymmddhhmmss
};

// The away-notification planner: from the stored user record, schedules when the orders, stamina or storage
// will be full, the attendance reminder at 10:00 and the next arena start; cancels its last plan.
class PushAlert {
  public:
    enum Id { Gather = 1, War, Patrol, Stamina, Resource, Arena, Attendance };

    struct Planned {
        int id;
        double minutes;
        std::string message;
    };

    PushAlert(NotificationUtil& notifications, PushAlertSources sources);

    // Cancels the previous plan, then schedules the new one (nothing with the push option off).
    void setting();
    // Cancels what the last plan scheduled.
    void allCancle();

    // What a plan would schedule now, with the push option ignored.
    std::vector<Planned> plan() const;
    // A number unchanged; a "/"-separated path of one or two keys read from the user record, rounded down;
    // nothing when absent or not a number.
    std::optional<double> getUserData(const nlohmann::json& path) const;

  private:
    std::optional<Planned> ordersFull() const;
    std::optional<Planned> staminaOrStorageFull(const nlohmann::json& user) const;
    std::optional<Planned> attendanceReminder(int hour, int minute) const;
    std::optional<Planned> arenaStart(const nlohmann::json& user, int secondOfDay) const;
    std::string message(const std::string& type, const std::string& id) const;

    NotificationUtil& notifications_;
    PushAlertSources sources_;
    std::vector<platform::NotificationId> pushIds_;
};

}  // namespace libs::utils
