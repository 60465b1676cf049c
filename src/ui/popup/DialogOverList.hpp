#pragma once

#include <functional>
#include <string>

#include "platform/scene/SceneManager.hpp"

namespace ui::popup {

// A dialog with its own close button opened over a list screen: the list's close button is hidden while the
// dialog stands over it, so the dialog's stands alone. Returns the function that shows it again when the
// dialog closes (it finds the list anew: the dialog may outlive the list's view).
std::function<void()> hideListCloseUnderDialog(platform::SceneManager& scenes, const std::string& listScene);

}  // namespace ui::popup
