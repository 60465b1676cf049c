#pragma once

#include <array>

namespace ui::control {

// The five buttons of the battle's playback bar, each shown or hidden and enabled or showing its disabled
// image.
enum class BarButton { Play = 0, Pause, Speed1, Speed2, Stop };
inline constexpr std::size_t kBarButtons = 5;

struct ButtonLook {
    bool shown = true;
    bool enabled = true;
};
using BarLooks = std::array<ButtonLook, kBarButtons>;

}  // namespace ui::control
