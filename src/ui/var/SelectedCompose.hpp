#pragma once

#include <optional>

namespace ui::var {

// The item level the composition screen lists (`select`): empty until the screen first opens, then the
// Blacksmith level, the level chosen in the level box, or 1 from the tutorial. The scene table holds it, so
// it outlives logouts and the purge of the popup scenes.
struct SelectedCompose {
    std::optional<int> select;
};

}  // namespace ui::var
