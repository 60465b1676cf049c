#pragma once

#include <string>

#include "ui/control/BasePopup.hpp"

class Client;

namespace ui::popup::tab_window {

// The title plate of a window with a tab row (mail, friends): it stands on the panel's top edge right of the
// tabs and shows the "UI" text of the key.
void addTitle(Client& client, control::BasePopup& frame, const std::string& titleKey, double width);

}  // namespace ui::popup::tab_window
