/*
 * Saves frames from headless and window renderers as PNG files, then loads them back to check size
 * and pixels. Both outputs have bars, so a black pixel there and a coloured one in the middle show
 * that the whole output is saved, not just the logical screen.
 */
#include "platform/render/Screenshot.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "RenderTestSupport.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/SdlRenderer.hpp"

namespace platform {
namespace {

TEST(ScreenshotTest, WritesTheOutputAsAPngOfItsSize) {
    test::TempDir dir("screenshot");
    FontLibrary fonts;
    auto renderer = SdlRenderer::headless(fonts, {960, 640}, Size{1024, 768});
    ASSERT_NE(renderer, nullptr);
    auto rect = Shape::rect(0, 0, 960, 640);
    rect->setFillColor({1, 0, 0, 1});
    renderer->beginFrame();
    // The rectangle has no parent group to work out its state, so its own transform is passed in
    // with full alpha.
    rect->draw(*renderer, DrawState{rect->localTransform(), 1});
    renderer->endFrame();

    // The "shots" folder does not exist yet, so saving has to create it.
    const auto file = dir.path() / "shots" / "frame.png";
    ASSERT_TRUE(saveScreenshot(*renderer, file));
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 1024);
    EXPECT_EQ(png->h, 768);
    EXPECT_EQ(test::pixelAt(png, 512, 10), (test::Rgba{0, 0, 0}));  // the bar above the content
    EXPECT_EQ(test::pixelAt(png, 512, 384), (test::Rgba{255, 0, 0}));
    SDL_FreeSurface(png);
}

TEST(ScreenshotTest, ReadsAWindowBackBeforeItIsPresented) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();  // the dummy video driver in tests
    test::TempDir dir("screenshot-window");
    {
        // This scope destroys the renderer, and then the fonts it was given, before the video
        // subsystem is shut down.
        FontLibrary fonts;
        auto renderer = SdlRenderer::openWindow(fonts, {960, 640}, {.title = "test", .size = Size{480, 480}});
        ASSERT_NE(renderer, nullptr);
        // A window renderer has no surface to offer, so the screenshot must be read back another
        // way.
        EXPECT_EQ(renderer->surface(), nullptr);
        // 960 by 640 fits 480 by 480 at half scale, leaving 80 px bars, so window row 80 is
        // logical row 0.
        EXPECT_DOUBLE_EQ(renderer->windowToLogical({240, 80}).y, 0);
        auto rect = Shape::rect(0, 0, 960, 640);
        rect->setFillColor({0, 0, 1, 1});
        renderer->beginFrame();
        rect->draw(*renderer, DrawState{rect->localTransform(), 1});
        // Must come before endFrame: after presenting, SDL no longer guarantees what the back
        // buffer holds.
        ASSERT_TRUE(saveScreenshot(*renderer, dir.path() / "window.png"));
        renderer->endFrame();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Surface* png = IMG_Load((dir.path() / "window.png").c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 480);
    EXPECT_EQ(png->h, 480);
    EXPECT_EQ(test::pixelAt(png, 240, 40), (test::Rgba{0, 0, 0}));
    EXPECT_EQ(test::pixelAt(png, 240, 240), (test::Rgba{0, 0, 255}));
    SDL_FreeSurface(png);
}

TEST(ScreenshotTest, ReportsAFolderThatCannotBeMade) {
    test::TempDir dir("screenshot-blocked");
    // A regular file stands where the folder is needed, so creating the folder fails and
    // saveScreenshot must return false.
    std::ofstream(dir.path() / "file") << "not a folder";
    FontLibrary fonts;
    auto renderer = SdlRenderer::headless(fonts, {960, 640});
    ASSERT_NE(renderer, nullptr);
    // Completes an empty frame first, so that the blocked path is what the save fails on.
    renderer->beginFrame();
    renderer->endFrame();
    EXPECT_FALSE(saveScreenshot(*renderer, dir.path() / "file" / "frame.png"));
}

}  // namespace
}  // namespace platform
