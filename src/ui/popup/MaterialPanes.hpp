#pragma once

#include <functional>
#include <memory>

#include "platform/display/Geometry.hpp"
#include "ui/control/BasePopup.hpp"
#include "ui/control/MyButton.hpp"

class Client;

// The layout of the workshop screens that turn materials into an item (composition, elixir making): a framed
// list on the left, and on the right the material frames under their heading with the execution button
// centred below them. Positions are relative to the frame's corner.
namespace ui::popup::material_panes {

struct Layout {
    platform::Rect list;
    double paneLeft = 0, paneWidth = 0, frameTop = 0, frameStep = 0;
    int frames = 0;
};

// The list's frame, the heading and the material frames.
void addFrames(Client& client, control::BasePopup& frame, const Layout& layout);

// The execution button centred under the material frames; a tap on it while enabled runs `onTap`.
std::shared_ptr<control::MyButton> addExecuteButton(Client& client, control::BasePopup& frame,
                                                    const Layout& layout, std::function<void()> onTap);

}  // namespace ui::popup::material_panes
