/*
 * Checks which textures a cache with a byte budget gives up, and when, with real SDL textures made
 * on a software renderer. The tests insert textures under keys, step from one frame to the next
 * with nextFrame, and then look at which keys are still found and at the cache's count and byte
 * total. A call to find is part of the setup as well as a check, because a hit marks the texture
 * as used in the current frame.
 */
#include "platform/render/TextureCache.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

// Textures of 16 x 16 pixels take 1 KiB each.
class TextureCacheTest : public testing::Test {
  protected:
    TextureCacheTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {}
    // The cache is emptied first because SDL_DestroyRenderer frees the renderer's textures, and
    // the cache_ member itself outlives this body. The surface goes last, as the software renderer
    // draws into it.
    ~TextureCacheTest() override {
        cache_.clear();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SDL_Texture* texture() {
        return SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 16);
    }

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    // Exactly three textures from texture() fit; a fourth is one KiB too many.
    TextureCache cache_{3 * 1024};
};

TEST_F(TextureCacheTest, EvictsTheLeastRecentlyUsedOncePastTheBudget) {
    SDL_Texture* a = texture();
    cache_.insert("a", a);
    cache_.insert("b", texture());
    cache_.insert("c", texture());
    cache_.nextFrame();
    EXPECT_EQ(cache_.find("a"), a);  // now "b" is the oldest
    cache_.nextFrame();
    cache_.insert("d", texture());
    EXPECT_EQ(cache_.size(), 3u);
    EXPECT_EQ(cache_.bytes(), 3u * 1024);
    EXPECT_EQ(cache_.find("b"), nullptr);
    EXPECT_EQ(cache_.find("a"), a);
    EXPECT_NE(cache_.find("c"), nullptr);
    EXPECT_NE(cache_.find("d"), nullptr);
}

TEST_F(TextureCacheTest, KeepsATextureLargerThanTheBudgetUntilTheNextOne) {
    SDL_Texture* big =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
    cache_.insert("a", texture());
    cache_.nextFrame();
    // 64 x 64 x 4 bytes is 16 KiB against a budget of 3 KiB. "a", from the frame before, goes, but
    // the texture just inserted stays.
    cache_.insert("big", big);
    EXPECT_EQ(cache_.size(), 1u);
    EXPECT_EQ(cache_.find("big"), big);
    cache_.nextFrame();
    cache_.insert("b", texture());
    EXPECT_EQ(cache_.size(), 1u);
    EXPECT_EQ(cache_.find("big"), nullptr);
}

TEST_F(TextureCacheTest, KeepsTheTexturesOfTheFrameBeingDrawnPastTheBudget) {
    SDL_Texture* old = texture();
    cache_.insert("old", old);
    cache_.nextFrame();
    EXPECT_EQ(cache_.find("old"), old);  // drawn again in this frame
    for (const char* key : {"a", "b", "c"}) cache_.insert(key, texture());
    EXPECT_EQ(cache_.size(), 4u);
    cache_.nextFrame();
    cache_.insert("d", texture());  // the oldest two go, down to the budget
    EXPECT_EQ(cache_.size(), 3u);
    // Five textures are cut to three. "old" was last used before "a" was inserted, so within one
    // frame the order of use still decides.
    EXPECT_EQ(cache_.find("old"), nullptr);
    EXPECT_EQ(cache_.find("a"), nullptr);
}

TEST_F(TextureCacheTest, DropsATextureMadeFromAnotherSource) {
    int first = 0, second = 0;
    SDL_Texture* t = texture();
    // The two ints only lend distinct addresses to stand for two sources.
    cache_.insert("icon.png", t, &first);
    EXPECT_EQ(cache_.find("icon.png", &first), t);
    EXPECT_EQ(cache_.find("icon.png", &second), nullptr);
    EXPECT_EQ(cache_.size(), 0u);
    EXPECT_EQ(cache_.bytes(), 0u);
}

}  // namespace
}  // namespace platform
