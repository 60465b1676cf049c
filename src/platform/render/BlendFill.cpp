#include "platform/render/BlendFill.hpp"

#include <array>

namespace platform {

namespace {

// SDL's product of two channel values.
constexpr unsigned times(unsigned a, unsigned b) {
    return a * b / 255;
}

}  // namespace

bool blendFillRects(SDL_Surface* surface, const SDL_Rect* rects, int count, const SDL_Rect& clip,
                    SDL_Color colour) {
    const Uint32 format = surface->format->format;
    const bool withAlpha = format == SDL_PIXELFORMAT_ARGB8888;
    if (!withAlpha && format != SDL_PIXELFORMAT_RGB888) return false;
    // A channel becomes what is left of it under the colour plus the colour's share; the two never carry
    // into the next channel, their sum being at most 255.
    std::array<Uint8, 256> left{};
    for (unsigned value = 0; value < left.size(); ++value)
        left[value] = static_cast<Uint8>(times(255u - colour.a, value));
    const Uint32 share = (withAlpha ? Uint32{colour.a} << 24 : 0) | times(colour.r, colour.a) << 16 |
                         times(colour.g, colour.a) << 8 | times(colour.b, colour.a);
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_Rect bounds{}, inside{};
    if (!SDL_IntersectRect(&whole, &clip, &bounds)) return true;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    for (int i = 0; i < count; ++i) {
        if (!SDL_IntersectRect(&rects[i], &bounds, &inside)) continue;
        for (int y = inside.y; y < inside.y + inside.h; ++y) {
            auto* pixel =
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch) +
                inside.x;
            for (auto* end = pixel + inside.w; pixel != end; ++pixel) {
                const Uint32 p = *pixel;
                *pixel = (withAlpha ? Uint32{left[p >> 24]} << 24 : 0) |
                         Uint32{left[(p >> 16) & 0xff]} << 16 | Uint32{left[(p >> 8) & 0xff]} << 8 |
                         Uint32{left[p & 0xff]};
                *pixel += share;
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

}  // namespace platform
