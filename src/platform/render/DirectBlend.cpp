#include "platform/render/DirectBlend.hpp"

#include <cstring>

namespace platform {

namespace {

// SDL's product of two channel values.
constexpr unsigned times(unsigned a, unsigned b) {
    return a * b / 255;
}

// t / 255 rounded down as SDL rounds, in a form the compiler turns into vector instructions: (t + 1 + t /
// 256) / 256 for every t up to 255 * 255.
template <class Value>
Value dividedBy255(Value t) {
    return (t + 1 + (t >> 8)) >> 8;
}

// Each byte of a row of pixels times `kept` / 255.
void keepShare(Uint8* bytes, int count, Uint16 kept) {
    for (int i = 0; i < count; ++i) {
        const Uint16 t = static_cast<Uint16>(bytes[i] * kept);
        bytes[i] = static_cast<Uint8>(dividedBy255(t));
    }
}

// Adds the colour's share to each pixel of a row, the byte above the colour cleared where it is no alpha.
void addShare(Uint32* pixels, int count, Uint32 keptBytes, Uint32 share) {
    for (int i = 0; i < count; ++i) pixels[i] = (pixels[i] & keptBytes) + share;
}

// Two pixels' channels, blue green red alpha each, a lane of 16 bits a channel.
using Lanes = Uint16 __attribute__((vector_size(16)));
using Bytes = Uint8 __attribute__((vector_size(8)));

// A faded copy's blend of two pixels, as SDL blends: the picture's colour times the tint, its alpha times
// the fade, the colour times that, and what lies under it times the rest. `tint` has 255 in the alpha lanes;
// `kept` clears the alpha lanes over a surface without alpha.
Lanes blendTwo(Lanes picture, Lanes under, Lanes tint, Lanes fade, Lanes alphaLanes, Lanes kept) {
    const Lanes alpha =
        dividedBy255(__builtin_shufflevector(picture, picture, 3, 3, 3, 3, 7, 7, 7, 7) * fade);
    const Lanes tinted = dividedBy255(picture * tint);
    const Lanes premultiplied = (dividedBy255(tinted * alpha) & ~alphaLanes) | (alpha & alphaLanes);
    return (premultiplied + dividedBy255(under * (255 - alpha))) & kept;
}

// Blends the first one or two pixels (`bytes` 4 or 8) of a picture's row over those of a surface's row.
void blendPixels(Uint32* row, const Uint32* picture, std::size_t bytes, Lanes tint, Lanes fades,
                 Lanes alphaLanes, Lanes kept) {
    Bytes from{}, to{};
    std::memcpy(&from, picture, bytes);
    std::memcpy(&to, row, bytes);
    const Bytes out =
        __builtin_convertvector(blendTwo(__builtin_convertvector(from, Lanes),
                                         __builtin_convertvector(to, Lanes), tint, fades, alphaLanes, kept),
                                Bytes);
    std::memcpy(row, &out, bytes);
}

void blendFadedRow(Uint32* row, const Uint32* picture, int count, SDL_Color paint, bool withAlpha) {
    const Lanes tint{paint.b, paint.g, paint.r, 255, paint.b, paint.g, paint.r, 255};
    const Lanes fades = Lanes{} + paint.a;
    const Lanes alphaLanes{0, 0, 0, 0xffff, 0, 0, 0, 0xffff};
    const Lanes kept = withAlpha ? ~Lanes{} : ~alphaLanes;
    int i = 0;
    for (; i + 2 <= count; i += 2) blendPixels(row + i, picture + i, 8, tint, fades, alphaLanes, kept);
    if (i < count) blendPixels(row + i, picture + i, 4, tint, fades, alphaLanes, kept);
}

// An opaque picture's faded copy of pixels, as SDL blends one alpha over a copy: each channel moved from what
// lies under towards the picture's by alpha / 256, red and blue together in 32 bits, the alpha byte opaque on
// a surface with alpha and left as it was on one without; there, at 128, the two halved and summed and the
// alpha byte cleared.
using Words = Uint32 __attribute__((vector_size(16)));

template <class Pixels>
Pixels fadeOpaque(Pixels picture, Pixels under, Uint32 alpha, bool withAlpha) {
    if (!withAlpha && alpha == 128)
        return (((picture & 0x00fefefe) + (under & 0x00fefefe)) >> 1) + (picture & under & 0x00010101);
    const Pixels redBlue = picture & 0xff00ff, underRedBlue = under & 0xff00ff;
    const Pixels green = picture & 0xff00, underGreen = under & 0xff00;
    const Pixels alphaByte = withAlpha ? Pixels{} | 0xff000000 : under & 0xff000000;
    return ((underRedBlue + ((redBlue - underRedBlue) * alpha >> 8)) & 0xff00ff) |
           ((underGreen + ((green - underGreen) * alpha >> 8)) & 0xff00) | alphaByte;
}

void fadeOpaqueRow(Uint32* row, const Uint32* picture, int count, Uint32 alpha, bool withAlpha) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        Words from, to;
        std::memcpy(&from, picture + i, sizeof from);
        std::memcpy(&to, row + i, sizeof to);
        const Words out = fadeOpaque(from, to, alpha, withAlpha);
        std::memcpy(row + i, &out, sizeof out);
    }
    for (; i < count; ++i) row[i] = fadeOpaque(picture[i], row[i], alpha, withAlpha);
}

// Which of the two pixel formats the surface has: false when it has neither.
bool blendable(const SDL_Surface* surface, bool& withAlpha) {
    const Uint32 format = surface->format->format;
    withAlpha = format == SDL_PIXELFORMAT_ARGB8888;
    return withAlpha || format == SDL_PIXELFORMAT_RGB888;
}

Uint32* rowOf(SDL_Surface* surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}

// Runs `draw` over the surface's pixels, locked when they must be; false when they cannot be.
template <class Draw>
bool withPixels(SDL_Surface* surface, const Draw& draw) {
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    draw();
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

// Runs `blendRow(surfaceRow, pictureRow, count, withAlpha)` over the rows of the part placed at `at`, within
// `clip`; false when the surface has another pixel format.
template <class BlendRow>
bool copyRows(SDL_Surface* surface, const Uint8* pixels, int pitch, const SDL_Rect& part, SDL_Point at,
              const SDL_Rect& clip, const BlendRow& blendRow) {
    bool withAlpha = false;
    if (!blendable(surface, withAlpha)) return false;
    const SDL_Rect whole{0, 0, surface->w, surface->h}, placed{at.x, at.y, part.w, part.h};
    SDL_Rect bounds{}, inside{};
    if (!SDL_IntersectRect(&whole, &clip, &bounds) || !SDL_IntersectRect(&placed, &bounds, &inside))
        return true;
    return withPixels(surface, [&] {
        for (int y = inside.y; y < inside.y + inside.h; ++y) {
            const auto* picture = reinterpret_cast<const Uint32*>(pixels + (part.y + y - at.y) * pitch) +
                                  part.x + inside.x - at.x;
            blendRow(rowOf(surface, y) + inside.x, picture, inside.w, withAlpha);
        }
    });
}

}  // namespace

bool blendFillRects(SDL_Surface* surface, const SDL_Rect* rects, int count, const SDL_Rect& clip,
                    SDL_Color colour) {
    bool withAlpha = false;
    if (!blendable(surface, withAlpha)) return false;
    // A channel becomes what is left of it under the colour plus the colour's share; the two never carry
    // into the next channel, their sum being at most 255.
    const Uint16 kept = static_cast<Uint16>(255 - colour.a);
    const Uint32 share = (withAlpha ? Uint32{colour.a} << 24 : 0) | times(colour.r, colour.a) << 16 |
                         times(colour.g, colour.a) << 8 | times(colour.b, colour.a);
    const Uint32 keptBytes = withAlpha ? 0xffffffff : 0x00ffffff;
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_Rect bounds{}, inside{};
    if (!SDL_IntersectRect(&whole, &clip, &bounds)) return true;
    return withPixels(surface, [&] {
        for (int i = 0; i < count; ++i) {
            if (!SDL_IntersectRect(&rects[i], &bounds, &inside)) continue;
            for (int y = inside.y; y < inside.y + inside.h; ++y) {
                Uint32* row = rowOf(surface, y) + inside.x;
                keepShare(reinterpret_cast<Uint8*>(row), inside.w * 4, kept);
                addShare(row, inside.w, keptBytes, share);
            }
        }
    });
}

bool blendFadedCopy(SDL_Surface* surface, const Uint8* pixels, int pitch, const SDL_Rect& part, SDL_Point at,
                    const SDL_Rect& clip, SDL_Color paint) {
    return copyRows(surface, pixels, pitch, part, at, clip,
                    [paint](Uint32* row, const Uint32* picture, int count, bool withAlpha) {
                        blendFadedRow(row, picture, count, paint, withAlpha);
                    });
}

bool fadeOpaqueCopy(SDL_Surface* surface, const Uint8* pixels, int pitch, const SDL_Rect& part, SDL_Point at,
                    const SDL_Rect& clip, Uint8 alpha) {
    return copyRows(surface, pixels, pitch, part, at, clip,
                    [alpha](Uint32* row, const Uint32* picture, int count, bool withAlpha) {
                        fadeOpaqueRow(row, picture, count, alpha, withAlpha);
                    });
}

}  // namespace platform
