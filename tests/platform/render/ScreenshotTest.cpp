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
    rect->draw(*renderer, DrawState{rect->localTransform(), 1});
    renderer->endFrame();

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

TEST(ScreenshotTest, ReportsAFolderThatCannotBeMade) {
    test::TempDir dir("screenshot-blocked");
    std::ofstream(dir.path() / "file") << "not a folder";
    FontLibrary fonts;
    auto renderer = SdlRenderer::headless(fonts, {960, 640});
    ASSERT_NE(renderer, nullptr);
    renderer->beginFrame();
    renderer->endFrame();
    EXPECT_FALSE(saveScreenshot(*renderer, dir.path() / "file" / "frame.png"));
}

}  // namespace
}  // namespace platform
