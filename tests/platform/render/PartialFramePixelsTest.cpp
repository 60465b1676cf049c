// Partial frames drawn by the stage painter on the SDL renderer, each drawn again in full and compared pixel
// by pixel (the painter's check mode), over changes of every kind and on scaled outputs.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "RenderTestSupport.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/display/StagePainter.hpp"
#include "platform/display/Text.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/ImageLibrary.hpp"
#include "platform/render/SdlRenderer.hpp"

namespace platform {
namespace {

// Coordinates of the scene below are in this space; the test parameter is the output size it is
// drawn to.
constexpr Size kLogical{960, 640};

class PartialFramePixelsTest : public testing::TestWithParam<Size> {
  protected:
    PartialFramePixelsTest() : dir_("partial-frames"), images_({dir_.path(), dir_.path(), dir_.path()}) {
        test::writeTwoColourPng(dir_.path() / "halves.png", 40, 20, {255, 0, 0}, {0, 0, 255, 128});
        test::writeTwoColourPng(dir_.path() / "ground.png", 1000, 600, {40, 120, 40}, {90, 60, 20});
        root_ = Group::create();
        // 1000 by 600 pixels drawn at 760 by 456, so the ground goes through scaling by 0.76 on
        // both axes.
        ground_ = root_->add(Image::create(images_, "ground.png", BaseDir::Resource, Size{760, 456}));
        ground_->setPosition(20, 30);
        for (int i = 0; i < 6; ++i) {
            auto picture = root_->add(Image::create(images_, "halves.png"));
            picture->setPosition(60 + i * 130, 80 + i * 70);
            // The axes grow apart: the first picture stays at 1 by 1, the sixth reaches 3 by 2.5.
            picture->setScale(1 + i * 0.4, 1 + i * 0.3);
            pictures_.push_back(picture);
        }
        label_ = root_->add(Text::create(fonts_, {.text = "Gold 1,200",
                                                  .size = 22,
                                                  .width = 60,
                                                  .align = TextAlign::Center,
                                                  .color = {1, 1, 0, 1}}));
        label_->setPosition(400, 300);
        frame_ = root_->add(Shape::roundedRect(500, 400, 120, 60, 12));
        frame_->setStrokeWidth(5);
        frame_->setStrokeColor({1, 1, 1, 1});
        list_ = root_->add(Group::create());
        list_->setPosition(700, 100);
        // The forty rows run down to y 956 (39 * 24 + 20), far past the 150 high mask, so most of
        // them are clipped at any time.
        list_->setMask({.size = {180, 150}});
        for (int i = 0; i < 40; ++i) {
            auto row = list_->add(Shape::rect(0, i * 24, 180, 20));
            row->setFillColor({0.2, 0.3 + (i % 5) * 0.1, 0.8, 1});
        }
        line_ = root_->add(Line::create({100, 600}, {300, 560}));
        line_->setWidth(3);
        // A label of a zoomed map, and a mark over a part of it whose change redraws only that part.
        zoomed_ =
            root_->add(Text::create(fonts_, {.text = "Lv.3 Bandits", .size = 14, .color = {0, 0, 0, 1}}));
        zoomed_->setPosition(180, 250);
        zoomed_->setScale(1.37, 1.37);
        mark_ = root_->add(Shape::rect(190, 246, 14, 10));
    }

    // Declared before the libraries because members initialise in this order and images_ takes its
    // path; the nodes, declared last, are destroyed first.
    test::TempDir dir_;
    ImageLibrary images_;
    FontLibrary fonts_;
    std::shared_ptr<Group> root_, list_;
    std::shared_ptr<Image> ground_;
    std::vector<std::shared_ptr<Image>> pictures_;
    std::shared_ptr<Text> label_, zoomed_;
    std::shared_ptr<Shape> frame_, mark_;
    std::shared_ptr<Line> line_;
};

// The painter does the comparing while it paints; the test only makes changes and reads the
// counters at the end.
TEST_P(PartialFramePixelsTest, EveryPartialFrameMatchesTheWholeFrame) {
    auto renderer = SdlRenderer::headless(fonts_, kLogical, GetParam());
    ASSERT_NE(renderer, nullptr);
    StagePainter painter;
    painter.setChecking(true);
    // A whole frame comes first, so that the later changes have a painted picture to update.
    painter.paintAll(*root_, *renderer);
    // The position in this list matters: the loop picks entries by index modulo the size, 14, so
    // adding or moving one changes which values of i each receives.
    const std::vector<std::function<void(int)>> changes = {
        [&](int i) { pictures_[i % 6]->setAlpha(0.3 + (i % 7) * 0.1); },
        [&](int i) { pictures_[(i + 1) % 6]->setPosition(60 + i * 7.3, 80 + i * 3.7); },
        [&](int i) { pictures_[(i + 2) % 6]->setRotation(i * 13.0); },
        [&](int i) { label_->setText(i % 2 ? "Gold 1,200" : "Silver 37,004 and more"); },
        [&](int i) { label_->setX(400 + i * 1.5); },
        [&](int i) { frame_->setStrokeWidth(2 + i % 6); },
        [&](int i) {
            list_->setMask({.size = {180, 150}, .y = i * 4.5});
        },
        [&](int i) { list_->child(static_cast<std::size_t>(i % 40))->setAlpha(i % 3 ? 0.5 : 1); },
        [&](int i) {
            line_->setColor({1, i % 2 ? 0.0 : 1.0, 0, 1});
        },
        [&](int) { pictures_[3]->toFront(); },
        [&](int i) { mark_->setAlpha(i % 2 ? 0.4 : 0.9); },
        [&](int i) { ground_->setAlpha(i % 4 ? 1 : 0.8); },
        [&](int i) {
            // Reached with i at 12, 26, 40 and 54, of which only 40 divides by 5: one circle
            // appears, at x 510.
            if (i % 5 == 0) root_->add(Shape::circle(150 + i * 9, 420, 18))->setFillColor({0, 1, 1, 0.6});
        },
        [&](int i) {
            // The fixture builds 13 children, so the guard lets one go even before a circle is
            // added. This happens at i = 27; a removed picture stays alive through pictures_, so
            // later changes may still call it.
            if (i % 5 == 2 && root_->numChildren() > 12) root_->child(root_->numChildren() - 1)->removeSelf();
        },
    };
    for (int i = 0; i < 60; ++i) {
        changes[static_cast<std::size_t>(i) % changes.size()](i);
        // Every third frame carries two changes at once. With 14 entries, i * 7 + 3 lands on entry
        // 3 (the label's text) for even i and on entry 10 (the mark) for odd i, which gives both
        // the values their own turns do not.
        if (i % 3 == 0) changes[static_cast<std::size_t>(i * 7 + 3) % changes.size()](i);
        painter.paintChanges(*root_, kLogical, *renderer);
    }
    // Without this floor, a painter that fell back to whole frames would pass with nothing
    // compared.
    EXPECT_GT(painter.stats().partialFrames, 40);
    EXPECT_EQ(painter.stats().checkedFrames, painter.stats().partialFrames);
    EXPECT_EQ(painter.stats().mismatchedFrames, 0);
}

INSTANTIATE_TEST_SUITE_P(Outputs, PartialFramePixelsTest,
                         testing::Values(Size{960, 640}, Size{1440, 960}, Size{1000, 640}, Size{700, 500}));

}  // namespace
}  // namespace platform
