#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cls/utils/MyLabel.hpp"
#include "ui/control/BasePopup.hpp"
#include "ui/control/MyButton.hpp"

class Client;

// The parts the building action screens share: a title plate on the frame's top edge, a description box
// between the frame's insets, and a green action button centred above the frame's bottom edge.
namespace ui::popup::action_layout {

constexpr double kInset = 24;

// The title plate with its caption, which is returned so the screen can change it.
std::shared_ptr<cls::utils::Label> addTitle(Client& client, control::BasePopup& frame,
                                            const std::string& caption);

// An empty description box `top` below the frame's top edge, `height` high (0: as high as its text).
std::shared_ptr<cls::utils::Label> addDescription(Client& client, control::BasePopup& frame, double top,
                                                  double height);

// The action button `bottom` above the frame's bottom edge; a tap runs `onTap`.
std::shared_ptr<control::MyButton> addActionButton(Client& client, control::BasePopup& frame,
                                                   const std::string& caption, double bottom,
                                                   std::function<void()> onTap);

}  // namespace ui::popup::action_layout
