// A picture scaled with the linear filter: each target pixel the mix of the four source pixels around its
// centre, in every channel, whether the target is cut into bands scaled on threads or not.
#include "platform/render/Stretch.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace platform {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr surface(int width, int height) {
    return {SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface};
}

std::uint32_t& pixel(SDL_Surface& s, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s.pixels) + y * s.pitch)[x];
}

// Neighbouring pixels differ widely in every channel, the alpha byte included.
SurfacePtr patterned(int width, int height) {
    SurfacePtr s = surface(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixel(*s, x, y) = static_cast<std::uint32_t>(x * 73 + y * 151) * 2654435761u;
    return s;
}

// The linear filter in real numbers: a target pixel's centre mapped into the part, less half a pixel, kept
// between the first and last pixel centres, and the four pixels around it weighed by their distance.
double expectedChannel(SDL_Surface& source, const SDL_Rect& part, int width, int height, int x, int y,
                       int channel) {
    const auto axis = [](int i, int from, int to) {
        const double at = std::clamp((i + 0.5) * from / to - 0.5, 0.0, from - 1.0);
        const int first = static_cast<int>(at);
        return std::tuple{first, std::min(first + 1, from - 1), at - first};
    };
    const auto [left, right, across] = axis(x, part.w, width);
    const auto [top, bottom, down] = axis(y, part.h, height);
    const auto at = [&](int column, int row) {
        return static_cast<double>((pixel(source, part.x + column, part.y + row) >> (8 * channel)) & 0xff);
    };
    const double upper = at(left, top) * (1 - across) + at(right, top) * across;
    const double lower = at(left, bottom) * (1 - across) + at(right, bottom) * across;
    return upper * (1 - down) + lower * down;
}

struct StretchCase {
    const char* what;
    int sourceWidth, sourceHeight;
    SDL_Rect part;  // w == 0: the whole picture
    int width, height;
};

TEST(StretchPicture, MixesEachPixelFromTheFourSourcePixelsAroundItsCentre) {
    const StretchCase cases[] = {
        {"shrunk to three quarters", 97, 61, {}, 73, 46},
        {"grown, odd sizes", 10, 7, {}, 33, 20},
        {"a part of the picture", 64, 48, {5, 3, 40, 30}, 29, 23},
        {"a single column and row", 9, 9, {4, 4, 1, 1}, 3, 2},
        {"big enough for two bands", 1024, 600, {}, 700, 410},
        {"big enough for four bands", 1840, 900, {}, 1398, 684},
    };
    for (const StretchCase& c : cases) {
        SCOPED_TRACE(c.what);
        SurfacePtr source = patterned(c.sourceWidth, c.sourceHeight);
        const SDL_Rect part = c.part.w ? c.part : SDL_Rect{0, 0, c.sourceWidth, c.sourceHeight};
        SurfacePtr target = surface(c.width, c.height);
        ASSERT_TRUE(
            stretchPicture(source.get(), c.part.w ? &c.part : nullptr, target.get(), SDL_ScaleModeLinear));
        int worst = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                for (int channel = 0; channel < 4; ++channel) {
                    const int got = static_cast<int>((pixel(*target, x, y) >> (8 * channel)) & 0xff);
                    const double want = expectedChannel(*source, part, c.width, c.height, x, y, channel);
                    worst = std::max(worst, static_cast<int>(std::ceil(std::abs(got - want))));
                }
        // Positions are taken in 256ths of a pixel (up to one unit off along each axis, between pixels 255
        // apart) and each of the two mixes is rounded.
        EXPECT_LE(worst, 3);
    }
}

TEST(StretchPicture, KeepsAPlainColourExactlyAndRefusesAPartOutsideThePicture) {
    for (const std::uint32_t colour : {0xFF000000u, 0xFFFFFFFFu, 0x80FF4010u, 0x00000000u}) {
        SurfacePtr source = surface(1840, 900);
        SDL_FillRect(source.get(), nullptr, colour);
        SurfacePtr target = surface(1398, 684);
        ASSERT_TRUE(stretchPicture(source.get(), nullptr, target.get(), SDL_ScaleModeLinear));
        bool plain = true;
        for (int y = 0; y < target->h; ++y)
            for (int x = 0; x < target->w; ++x) plain = plain && pixel(*target, x, y) == colour;
        EXPECT_TRUE(plain) << std::hex << colour;
    }
    SurfacePtr source = patterned(20, 20);
    SurfacePtr target = surface(8, 8);
    SDL_FillRect(target.get(), nullptr, 0x12345678u);
    const SDL_Rect outside{15, 15, 10, 10};
    EXPECT_FALSE(stretchPicture(source.get(), &outside, target.get(), SDL_ScaleModeLinear));
    EXPECT_EQ(pixel(*target, 0, 0), 0x12345678u);
}

}  // namespace
}  // namespace platform
