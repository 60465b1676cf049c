#pragma once

#include "libs/utils/PushAlert.hpp"

class Client;

namespace ui::popup {
class AttendanceEvent;
}

namespace libs::utils {

// The planner's sources read from the client: the stored user record, the static scalars, texts, arena
// sessions, the push option and the kept attendance.
PushAlertSources pushAlertSources(Client& client, const ui::popup::AttendanceEvent& attendance);

}  // namespace libs::utils
