#include "platform/render/BlendFill.hpp"

namespace platform {

namespace {

// SDL's product of two channel values.
constexpr unsigned times(unsigned a, unsigned b) {
    return a * b / 255;
}

// Each byte of a row of pixels times `kept` / 255, rounded down as SDL rounds, in a form the compiler
// turns into vector instructions: t / 255 is (t + 1 + t / 256) / 256 for every t up to 255 * 255.
void keepShare(Uint8* bytes, int count, Uint16 kept) {
    for (int i = 0; i < count; ++i) {
        const Uint16 t = static_cast<Uint16>(bytes[i] * kept);
        bytes[i] = static_cast<Uint8>((t + 1 + (t >> 8)) >> 8);
    }
}

// Adds the colour's share to each pixel of a row, the byte above the colour cleared where it is no alpha.
void addShare(Uint32* pixels, int count, Uint32 keptBytes, Uint32 share) {
    for (int i = 0; i < count; ++i) pixels[i] = (pixels[i] & keptBytes) + share;
}

}  // namespace

bool blendFillRects(SDL_Surface* surface, const SDL_Rect* rects, int count, const SDL_Rect& clip,
                    SDL_Color colour) {
    const Uint32 format = surface->format->format;
    const bool withAlpha = format == SDL_PIXELFORMAT_ARGB8888;
    if (!withAlpha && format != SDL_PIXELFORMAT_RGB888) return false;
    // A channel becomes what is left of it under the colour plus the colour's share; the two never carry
    // into the next channel, their sum being at most 255.
    const Uint16 kept = static_cast<Uint16>(255 - colour.a);
    const Uint32 share = (withAlpha ? Uint32{colour.a} << 24 : 0) | times(colour.r, colour.a) << 16 |
                         times(colour.g, colour.a) << 8 | times(colour.b, colour.a);
    const Uint32 keptBytes = withAlpha ? 0xffffffff : 0x00ffffff;
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_Rect bounds{}, inside{};
    if (!SDL_IntersectRect(&whole, &clip, &bounds)) return true;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    for (int i = 0; i < count; ++i) {
        if (!SDL_IntersectRect(&rects[i], &bounds, &inside)) continue;
        for (int y = inside.y; y < inside.y + inside.h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch) +
                        inside.x;
            keepShare(reinterpret_cast<Uint8*>(row), inside.w * 4, kept);
            addShare(row, inside.w, keptBytes, share);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

}  // namespace platform
