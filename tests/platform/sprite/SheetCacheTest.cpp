/*
 * Checks how long a sheet module stays loaded: from the first open until the last factory for it
 * is disposed of or destroyed. The fixture's module counts its loads and destroys, which shows
 * whether factories share one load or start another. The remaining tests cover what is left to
 * sprites and callers when a sheet is gone, unknown or was never made.
 */
#include <gtest/gtest.h>

#include "platform/log/LogCapture.hpp"
#include "platform/sprite/SpriteFixture.hpp"

namespace platform {
namespace {

using SheetCacheTest = test::SpriteFixture;

TEST_F(SheetCacheTest, OpensOfOneModuleShareOneLoadUntilTheLastIsDisposedOf) {
    auto first = cache.open("m1");
    auto second = cache.open("m1");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(module->loads, 1);
    EXPECT_EQ(&first->setInfo(), &second->setInfo());
    EXPECT_TRUE(first->hasAnimation("1_atk_5"));

    first->dispose();
    // The second dispose must not give back another claim. If it did, the module would be
    // destroyed while the second factory still uses it.
    first->dispose();
    EXPECT_TRUE(first->isDisposed());
    EXPECT_TRUE(first->setInfo().empty());
    EXPECT_EQ(module->destroys, 0);
    EXPECT_TRUE(cache.isLoaded("m1"));

    second.reset();  // a factory that goes away gives its claim back too
    EXPECT_EQ(module->destroys, 1);
    EXPECT_FALSE(cache.isLoaded("m1"));

    auto third = cache.open("m1");
    EXPECT_EQ(module->loads, 2);
    EXPECT_TRUE(cache.isLoaded("m1"));
}

TEST_F(SheetCacheTest, SpritesOutlivingTheirSheetDrawNothing) {
    auto factory = cache.open("m1");
    auto sprite = factory->newSprite("1_atk_5");
    sprite->play();
    EXPECT_EQ(draw(sprite).size(), 1u);
    factory.reset();
    EXPECT_EQ(module->destroys, 1);
    EXPECT_TRUE(draw(sprite).empty());
    step(400);  // still safe to move on
    EXPECT_FALSE(sprite->isPlaying());
}

TEST_F(SheetCacheTest, UnknownModulesAndDisposedFactoriesGiveNothing) {
    LogCapture capture;
    EXPECT_EQ(cache.open("m999"), nullptr);
    EXPECT_TRUE(capture.contains("no sheet module named m999", LogLevel::Error));

    auto factory = cache.open("m1");
    factory->dispose();
    EXPECT_EQ(factory->newSprite("1_atk_5"), nullptr);
    EXPECT_TRUE(capture.contains("sprite asked of a disposed factory", LogLevel::Error));
}

// Loads without an error but returns an empty result, and counts destroys so that the test can see
// the load being undone.
struct NoSheetModule : SheetModule {
    SheetLoadResult load(ImageLibrary&) override { return {}; }
    void destroy() override { ++destroys; }
    int destroys = 0;
};

TEST_F(SheetCacheTest, ALoadWithoutASheetIsRefusedAndUndone) {
    auto broken = std::make_shared<NoSheetModule>();
    cache.registerModule("broken", broken);
    LogCapture capture;
    EXPECT_EQ(cache.open("broken"), nullptr);
    EXPECT_TRUE(capture.contains("sheet module broken made no sheet", LogLevel::Error));
    // The module is destroyed once even though no factory was handed out, since nobody else could
    // give the load back.
    EXPECT_EQ(broken->destroys, 1);
    EXPECT_FALSE(cache.isLoaded("broken"));
}

TEST_F(SheetCacheTest, OneFactoryServesManySpritesPlayingAnyAnimation) {
    auto factory = cache.open("m1");
    std::vector<std::shared_ptr<Sprite>> pool;
    // These sprites start without an animation; play names one later, so pooled sprites can be
    // used for whichever is needed.
    for (int i = 0; i < 20; ++i) pool.push_back(factory->newSprite());
    pool[0]->play("1_atk_5");
    pool[1]->play("1_atkd_5");
    // One millisecond past the end of the shorter animation. The finished sprite stays on its last
    // frame, while the other is still running.
    step(251);
    EXPECT_TRUE(pool[0]->isPlaying());
    EXPECT_FALSE(pool[1]->isPlaying());  // 15 frames last 250 ms
    EXPECT_EQ(pool[1]->currentFrame(), 15);
    EXPECT_EQ(module->loads, 1);
}

}  // namespace
}  // namespace platform
