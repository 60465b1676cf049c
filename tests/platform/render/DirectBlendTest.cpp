// A translucent fill, a faded or tinted picture and a faded opaque one blended straight into a software
// surface give exactly the pixels SDL's own software renderer gives, over varied pixels, for both pixel
// formats, clipped and partly off the surface.
#include "platform/render/DirectBlend.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace platform {
namespace {

constexpr int kWidth = 64, kHeight = 48;

// A surface whose every pixel differs from its neighbours in each channel, the alpha byte included.
SDL_Surface* patterned(Uint32 format) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x] =
                static_cast<Uint32>((x * 37 + y * 11) & 0xff) << 24 |
                static_cast<Uint32>(x * 5 << 16 | y * 7 << 8 | ((x * y) & 0xff));
    return surface;
}

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < kHeight; ++y)
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<Uint8*>(b->pixels) + y * b->pitch, kWidth * 4) != 0)
            return false;
    return true;
}

TEST(BlendFill, GivesThePixelsOfSdlsSoftwareRenderer) {
    const std::vector<SDL_Rect> rects = {{4, 4, 30, 20}, {-10, 30, 40, 40}, {50, 2, 30, 8}};
    const SDL_Rect clip{2, 3, 58, 40};
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888})
        for (const SDL_Color colour :
             {SDL_Color{0, 0, 0, 3}, SDL_Color{200, 40, 90, 128}, SDL_Color{9, 250, 1, 254}}) {
            SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + " alpha " + std::to_string(colour.a));
            SDL_Surface* expected = patterned(format);
            SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(expected);
            ASSERT_NE(sdl, nullptr);
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sdl, colour.r, colour.g, colour.b, colour.a);
            SDL_RenderSetClipRect(sdl, &clip);
            SDL_RenderFillRects(sdl, rects.data(), static_cast<int>(rects.size()));
            SDL_RenderFlush(sdl);
            SDL_Surface* ours = patterned(format);
            ASSERT_TRUE(blendFillRects(ours, rects.data(), static_cast<int>(rects.size()), clip, colour));
            EXPECT_TRUE(samePixels(ours, expected));
            SDL_DestroyRenderer(sdl);
            SDL_FreeSurface(expected);
            SDL_FreeSurface(ours);
        }
}

// A picture of another pattern than the surface's, every alpha among its pixels.
SDL_Surface* translucentPicture() {
    SDL_Surface* picture = patterned(SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            Uint32& pixel =
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch)[x];
            pixel = ~pixel ^ static_cast<Uint32>(x * y) << 24;
        }
    return picture;
}

// Copies parts of the picture over a patterned surface of each format, through SDL's software renderer with
// the paint as the texture's colour and alpha, and by `ours(surface, part, at, clip)`: the pixels must agree.
template <class Copy>
void expectSdlsPixels(SDL_Surface* picture, SDL_Color paint, const Copy& ours) {
    const struct {
        SDL_Rect part;
        SDL_Point at;
    } copies[] = {{{0, 0, kWidth, kHeight}, {0, 0}},  // the whole picture over the whole surface
                  {{3, 5, 31, 17}, {7, 9}},           // an odd width, within the clip
                  {{10, 0, 40, 30}, {-12, 30}},       // partly off the surface, left and below
                  {{0, 0, 25, 20}, {50, 1}}};         // past the clip's right
    const SDL_Rect clip{2, 3, 58, 40};
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
        SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + " paint " + std::to_string(paint.r) + "," +
                     std::to_string(paint.g) + "," + std::to_string(paint.b) + " alpha " +
                     std::to_string(paint.a));
        SDL_Surface* expected = patterned(format);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(expected);
        ASSERT_NE(sdl, nullptr);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, picture);
        ASSERT_NE(texture, nullptr);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, paint.r, paint.g, paint.b);
        SDL_SetTextureAlphaMod(texture, paint.a);
        SDL_RenderSetClipRect(sdl, &clip);
        SDL_Surface* surface = patterned(format);
        for (const auto& copy : copies) {
            const SDL_Rect target{copy.at.x, copy.at.y, copy.part.w, copy.part.h};
            SDL_RenderCopy(sdl, texture, &copy.part, &target);
            ASSERT_TRUE(ours(surface, copy.part, copy.at, clip));
        }
        SDL_RenderFlush(sdl);
        EXPECT_TRUE(samePixels(surface, expected));
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(expected);
        SDL_FreeSurface(surface);
    }
}

TEST(BlendFadedCopy, GivesThePixelsOfSdlsSoftwareRenderer) {
    SDL_Surface* picture = translucentPicture();
    // Faded untinted (a picture), and tinted faded or not (a text in its colour).
    for (const SDL_Color paint :
         {SDL_Color{255, 255, 255, 1}, SDL_Color{255, 255, 255, 77}, SDL_Color{255, 255, 255, 128},
          SDL_Color{255, 255, 255, 254}, SDL_Color{200, 40, 90, 255}, SDL_Color{0, 0, 0, 255},
          SDL_Color{255, 255, 254, 255}, SDL_Color{13, 250, 128, 77}, SDL_Color{90, 90, 90, 1}})
        expectSdlsPixels(picture, paint,
                         [&](SDL_Surface* surface, SDL_Rect part, SDL_Point at, SDL_Rect clip) {
                             return blendFadedCopy(surface, static_cast<const Uint8*>(picture->pixels),
                                                   picture->pitch, part, at, clip, paint);
                         });
    SDL_FreeSurface(picture);
}

TEST(FadeOpaqueCopy, GivesThePixelsOfSdlsSoftwareRenderer) {
    SDL_Surface* translucent = translucentPicture();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(translucent, SDL_PIXELFORMAT_RGB888, 0);
    ASSERT_NE(picture, nullptr);
    // SDL halves at 128 by a blitter of its own.
    for (const Uint8 alpha : {Uint8{1}, Uint8{77}, Uint8{127}, Uint8{128}, Uint8{129}, Uint8{254}})
        expectSdlsPixels(picture, {255, 255, 255, alpha},
                         [&](SDL_Surface* surface, SDL_Rect part, SDL_Point at, SDL_Rect clip) {
                             return fadeOpaqueCopy(surface, static_cast<const Uint8*>(picture->pixels),
                                                   picture->pitch, part, at, clip, alpha);
                         });
    SDL_FreeSurface(picture);
    SDL_FreeSurface(translucent);
}

TEST(DirectBlend, LeavesASurfaceOfAnotherFormatToSdl) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565);
    const SDL_Rect rect{0, 0, 8, 8};
    EXPECT_FALSE(blendFillRects(surface, &rect, 1, rect, {1, 2, 3, 4}));
    const Uint32 pixels[64] = {};
    EXPECT_FALSE(blendFadedCopy(surface, reinterpret_cast<const Uint8*>(pixels), 32, rect, {0, 0}, rect,
                                {1, 2, 3, 9}));
    EXPECT_FALSE(fadeOpaqueCopy(surface, reinterpret_cast<const Uint8*>(pixels), 32, rect, {0, 0}, rect, 9));
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace platform
