// The paint kit's canvas: lettering laid over an opaque place leaves the place opaque, so that a picture
// painted opaque is drawn (and faded) by the client as an opaque one.
#include "Canvas.hpp"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

namespace {

int translucentPixels(SDL_Surface* surface) {
    int count = 0;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                        y * surface->pitch)[x],
                        surface->format, &r, &g, &b, &a);
            count += a < 255;
        }
    return count;
}

TEST(PaintKitCanvas, LetteringOverAnOpaquePlaceLeavesItOpaqueAndAnEmptyOneTranslucent) {
    ASSERT_EQ(TTF_Init(), 0);
    {
        paintkit::Fonts fonts(paintkit::kDefaultFont);
        ASSERT_NE(fonts.at(40), nullptr);
        paintkit::Canvas canvas(240, 120);
        canvas.fill({0, 0, 240, 60}, {40, 60, 90, 255});
        ASSERT_GT(canvas.centredLine(fonts.at(40), "Wg", 120, 5, 240, {255, 255, 255, 230}), 0);
        ASSERT_GT(canvas.centredLine(fonts.at(40), "Wg", 120, 65, 240, {255, 255, 255, 230}), 0);
        // Lettered at an alpha of 230, the empty half is translucent everywhere; the opaque half nowhere.
        EXPECT_EQ(translucentPixels(canvas.surface()), 240 * 60);
    }
    TTF_Quit();
}

}  // namespace
