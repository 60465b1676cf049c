#pragma once

#include <SDL.h>

namespace platform {

// Blends one colour over rectangles of a 32-bit RGB or ARGB surface, within `clip`, giving the pixels SDL's
// software renderer gives for a blended fill, several pixels an instruction where SDL takes one: a veil over
// the whole screen is drawn again at each frame of a fade. False, drawing nothing, for a surface of another
// pixel format.
bool blendFillRects(SDL_Surface* surface, const SDL_Rect* rects, int count, const SDL_Rect& clip,
                    SDL_Color colour);

}  // namespace platform
