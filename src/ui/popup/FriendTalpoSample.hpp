#pragma once

#include <string>

namespace ui::popup {

// The messenger friend list the desktop simulator stands in for the messenger with, in the messenger's own
// form: status 0, sixteen friends who play and four who do not (one of them accepts no messages).
std::string simulatorTalpoFriends();

}  // namespace ui::popup
