#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClientHooks.hpp"
#include "ui/control/ControlContext.hpp"

namespace ui {

// The dialogs of the world map and the expansion screens: one label at (24, 24) of size 24 in the colour
// `HeroName`, wrapped at `wrap`, shown through the client's dialog hook with the "UI" texts of `captionKeys`
// as buttons; `onButton` gets the 1-based index of the tapped one. Gives the dialog's content.
std::weak_ptr<platform::Group> showWorldDialog(const ClientHooks& hooks,
                                               const control::ControlContext& controls,
                                               const std::string& text, double wrap,
                                               const std::vector<std::string>& captionKeys,
                                               std::function<void(int index)> onButton);

// Taps button `index` (1-based) of the dialog showing `content`, as the player would; nothing while that
// dialog is not on the screen.
void pressDialogButton(const std::weak_ptr<platform::Group>& content, int index);

}  // namespace ui
