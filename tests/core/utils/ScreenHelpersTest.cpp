#include <gtest/gtest.h>

#include "cls/utils/SceneSlide.hpp"
#include "cls/utils/Theme.hpp"
#include "libs/utils/EmptyViewRectUtil.hpp"
#include "libs/utils/File.hpp"
#include "platform/loop/EventLoop.hpp"
#include "support/TempDir.hpp"

namespace {

struct ScreenHelpersTest : ::testing::Test {
    platform::ManualClock clock;
    platform::EventLoop loop{clock, 960, 640};
};

TEST_F(ScreenHelpersTest, LetterboxBarsLieJustOutsideTheContent) {
    libs::utils::EmptyViewRectUtil bars(loop.stage());
    bars.setting();
    bars.setting();  // replaces, never doubles
    const auto& children = loop.stage().root().children();
    ASSERT_EQ(children.size(), 4u);
    const platform::Rect expected[] = {
        {-200, 0, 200, 640}, {960, 0, 200, 640}, {0, -200, 960, 200}, {0, 640, 960, 200}};
    for (std::size_t i = 0; i < 4; ++i) {
        const platform::Rect r = children[i]->contentBounds();
        EXPECT_DOUBLE_EQ(r.x, expected[i].x);
        EXPECT_DOUBLE_EQ(r.y, expected[i].y);
        EXPECT_DOUBLE_EQ(r.width, expected[i].width);
        EXPECT_DOUBLE_EQ(r.height, expected[i].height);
    }
    bars.removeSelf();
    EXPECT_FALSE(bars.isShown());
    EXPECT_EQ(loop.stage().root().numChildren(), 0u);
}

TEST_F(ScreenHelpersTest, SlidesComeInFromTheRightAndLeaveToTheLeftThenGo) {
    const cls::utils::SceneSlide slide(loop.transitions(), 960);
    auto view = loop.stage().root().add(platform::Group::create());
    slide.slideIn(view);
    EXPECT_EQ(view->x(), 960);
    loop.advance(210);
    EXPECT_EQ(view->x(), 0);
    slide.slideOut(view);
    loop.advance(210);
    EXPECT_EQ(view->x(), -960);
    EXPECT_TRUE(view->isRemoved());
}

TEST(ThemeTest, StylesByNameWithTheirImageFolders) {
    EXPECT_EQ(cls::utils::theme::buttonStyles().size(), 15u);
    const auto plain = cls::utils::theme::buttonStyle("button");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->defaultImage, "res/image/ui/button/default.png");
    EXPECT_EQ(plain->labelColorDefault, 0);
    const auto small = cls::utils::theme::buttonStyle("redSmall");
    ASSERT_TRUE(small);
    EXPECT_EQ(small->overImage, "res/image/ui/button/redSmall/over.png");
    EXPECT_EQ(small->width, 60);
    EXPECT_EQ(cls::utils::theme::buttonStyle("sheetYellow")->height, 46);
    EXPECT_FALSE(cls::utils::theme::buttonStyle("green"));
}

TEST(FileTest, WholeFilesAndEmptyForWhatCannotBeRead) {
    testsupport::TempDir dir;
    const libs::utils::File file(
        platform::Files({dir.path() / "res", dir.path() / "docs", dir.path() / "tmp"}));
    EXPECT_EQ(file.read(platform::DirectoryKind::Documents, "vkt_auth.txt"), "");
    file.write(platform::DirectoryKind::Documents, "vkt_auth.txt", std::string("{\"a\":1}\0x", 9));
    EXPECT_EQ(file.read(platform::DirectoryKind::Documents, "vkt_auth.txt"), std::string("{\"a\":1}\0x", 9));
    file.write(platform::DirectoryKind::Documents, "../outside.txt", "x");  // refused, nothing written
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "outside.txt"));
}

}  // namespace
