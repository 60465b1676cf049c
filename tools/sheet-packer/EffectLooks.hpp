#pragma once

#include <SDL.h>

#include <string>

#include "Canvas.hpp"

namespace sheetpacker {

// Paints one drawing of an effect animation into `box` on a see-through ground, at `phase` (0 to 1) of the
// animation: a hit is a burst of light and rays, a fire a flickering flame, a skill a glowing aura with
// rising motes, a level-up a golden ring, a finished task or a quest marker twinkling sparkles, the
// experience gauge's fill a band of light sweeping along it. Which look an animation gets follows its name;
// a name the painter does not know glows.
void paintEffect(paintkit::Canvas& sheet, const std::string& animation, SDL_Rect box, double phase);

}  // namespace sheetpacker
