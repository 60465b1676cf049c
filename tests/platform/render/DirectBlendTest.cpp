// A translucent fill and a faded or tinted picture blended straight into a software surface give exactly the
// pixels SDL's own software renderer gives, over varied pixels, for both pixel formats, clipped and partly
// off the surface.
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

TEST(BlendFadedCopy, GivesThePixelsOfSdlsSoftwareRenderer) {
    // A picture of another pattern than the surface's, every alpha among its pixels.
    SDL_Surface* picture = patterned(SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            Uint32& pixel =
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch)[x];
            pixel = ~pixel ^ static_cast<Uint32>(x * y) << 24;
        }
    const struct {
        SDL_Rect part;
        SDL_Point at;
    } copies[] = {{{0, 0, kWidth, kHeight}, {0, 0}},  // the whole picture over the whole surface
                  {{3, 5, 31, 17}, {7, 9}},           // an odd width, within the clip
                  {{10, 0, 40, 30}, {-12, 30}},       // partly off the surface, left and below
                  {{0, 0, 25, 20}, {50, 1}}};         // past the clip's right
    const SDL_Rect clip{2, 3, 58, 40};
    // Faded untinted (a picture), and tinted faded or not (a text in its colour).
    const SDL_Color paints[] = {{255, 255, 255, 1},   {255, 255, 255, 77}, {255, 255, 255, 128},
                                {255, 255, 255, 254}, {200, 40, 90, 255},  {0, 0, 0, 255},
                                {255, 255, 254, 255}, {13, 250, 128, 77},  {90, 90, 90, 1}};
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888})
        for (const SDL_Color paint : paints) {
            SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + " paint " + std::to_string(paint.r) +
                         "," + std::to_string(paint.g) + "," + std::to_string(paint.b) + " alpha " +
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
            SDL_Surface* ours = patterned(format);
            for (const auto& copy : copies) {
                const SDL_Rect target{copy.at.x, copy.at.y, copy.part.w, copy.part.h};
                SDL_RenderCopy(sdl, texture, &copy.part, &target);
                ASSERT_TRUE(blendFadedCopy(ours, static_cast<const Uint8*>(picture->pixels), picture->pitch,
                                           copy.part, copy.at, clip, paint));
            }
            SDL_RenderFlush(sdl);
            EXPECT_TRUE(samePixels(ours, expected));
            SDL_DestroyTexture(texture);
            SDL_DestroyRenderer(sdl);
            SDL_FreeSurface(expected);
            SDL_FreeSurface(ours);
        }
    SDL_FreeSurface(picture);
}

TEST(DirectBlend, LeavesASurfaceOfAnotherFormatToSdl) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565);
    const SDL_Rect rect{0, 0, 8, 8};
    EXPECT_FALSE(blendFillRects(surface, &rect, 1, rect, {1, 2, 3, 4}));
    const Uint32 pixels[64] = {};
    EXPECT_FALSE(blendFadedCopy(surface, reinterpret_cast<const Uint8*>(pixels), 32, rect, {0, 0}, rect,
                                {1, 2, 3, 9}));
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace platform
