#pragma once

#include <SDL.h>

namespace platform {

// The blends of SDL's software renderer done straight into a 32-bit RGB or ARGB surface, with exactly the
// pixels SDL gives, several pixels an instruction where SDL takes one: the frames of a fade draw the whole
// screen's veil and faded pictures again at each frame. Each is false, drawing nothing, for a surface of
// another pixel format.

// One colour blended over rectangles, within `clip`.
bool blendFillRects(SDL_Surface* surface, const SDL_Rect* rects, int count, const SDL_Rect& clip,
                    SDL_Color colour);

// A part of a 32-bit ARGB picture (its rows of `pitch` bytes from `pixels`; the part lies within it) tinted
// by `paint`'s colour, faded by its alpha and blended unscaled with its top left at `at`, within `clip`:
// SDL's blend of a copy with a colour or alpha modulation (a faded picture, a text in its colour).
bool blendFadedCopy(SDL_Surface* surface, const Uint8* pixels, int pitch, const SDL_Rect& part, SDL_Point at,
                    const SDL_Rect& clip, SDL_Color paint);

// The same for a picture every pixel of which is opaque, faded by `alpha`, as SDL blends one alpha over a
// copy (by alpha / 256, not / 255).
bool fadeOpaqueCopy(SDL_Surface* surface, const Uint8* pixels, int pitch, const SDL_Rect& part, SDL_Point at,
                    const SDL_Rect& clip, Uint8 alpha);

}  // namespace platform
