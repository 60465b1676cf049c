#pragma once

#include <vector>

#include "platform/display/Group.hpp"
#include "ui/control/MyButton.hpp"

namespace testsupport {

// The buttons shown under a group, in drawing order (a hidden group hides its buttons).
inline void collectVisibleButtons(const platform::Group& group, std::vector<ui::control::MyButton*>& out) {
    for (const auto& child : group.children()) {
        if (!child->isVisible()) continue;
        if (auto* button = dynamic_cast<ui::control::MyButton*>(child.get()))
            out.push_back(button);
        else if (const platform::Group* inner = child->asGroup())
            collectVisibleButtons(*inner, out);
    }
}

inline std::vector<ui::control::MyButton*> visibleButtons(const platform::Group& group) {
    std::vector<ui::control::MyButton*> found;
    collectVisibleButtons(group, found);
    return found;
}

}  // namespace testsupport
