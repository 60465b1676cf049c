#pragma once

#include <SDL.h>

namespace platform {

// Scales the part `part` (null for all of it) of a 32-bit picture into all of `target`, a surface of the same
// pixel layout: with SDL's nearest-pixel stretch for SDL_ScaleModeNearest, otherwise each pixel mixed from
// the four source pixels around its centre, every channel alike (alpha included). A large linear stretch is
// cut into bands of rows scaled side by side on threads, the call returning once every band is done: a big
// picture's first frame (a map's ground at its zoom) then waits a fraction of the time. False when the
// surfaces cannot be scaled.
bool stretchPicture(SDL_Surface* source, const SDL_Rect* part, SDL_Surface* target, int scaleMode);

}  // namespace platform
