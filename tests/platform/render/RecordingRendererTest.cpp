/*
 * Draws a small display tree through a RecordingRenderer and checks the records it leaves, so
 * placement, inherited alpha, text and clipping are tested without pixels. The fixture builds a
 * root holding a group that holds one 40 by 20 image at (10, 10). Each test alters that tree,
 * draws a frame, then looks records up by path, text or kind. Expected boxes are in the root's
 * coordinates, with the group's transform already applied.
 */
#include "platform/render/RecordingRenderer.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "RenderTestSupport.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/display/Text.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/ImageLibrary.hpp"

namespace platform {
namespace {

class RecordingRendererTest : public testing::Test {
  protected:
    // The picture is written before Image::create names it: no size is passed there, and the 40 by
    // 20 boxes expected below are the file's own size.
    RecordingRendererTest() : dir_("recording-renderer"), images_({dir_.path(), dir_.path(), dir_.path()}) {
        test::writeTwoColourPng(dir_.path() / "icon.png", 40, 20, {255, 0, 0}, {0, 0, 255});
        root_ = Group::create();
        group_ = root_->add(Group::create());
        image_ = group_->add(Image::create(images_, "icon.png"));
        image_->setPosition(10, 10);
    }

    // Hands root_ the default state, without root_'s own transform, so tests place group_ and the
    // objects inside it rather than root_.
    void drawFrame() {
        recorder_.beginFrame();
        root_->draw(recorder_, DrawState{});
        recorder_.endFrame();
    }

    // Declared first because images_ is built from its path; members are destroyed in reverse, so
    // the folder is removed last.
    test::TempDir dir_;
    ImageLibrary images_;
    FontLibrary fonts_;
    RecordingRenderer recorder_;
    std::shared_ptr<Group> root_;
    std::shared_ptr<Group> group_;
    std::shared_ptr<Image> image_;
};

// One group transform and the box the image should then be recorded in. The name becomes part of
// the gtest name, so it must be unique and made of letters, digits or underscores.
struct PlacementCase {
    const char* name;
    std::function<void(Group&)> place;
    Rect dest;
};

class ImagePlacementTest : public RecordingRendererTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(ImagePlacementTest, RecordsTheImageWhereTheGroupPutsIt) {
    GetParam().place(*group_);
    drawFrame();
    const DrawRecord* record = recorder_.findImage("icon.png");
    // Stops the test here when nothing was recorded, since the lines below dereference the
    // pointer.
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->missing);
    const Rect& expected = GetParam().dest;
    EXPECT_NEAR(record->dest.x, expected.x, 1e-9);
    EXPECT_NEAR(record->dest.y, expected.y, 1e-9);
    EXPECT_NEAR(record->dest.width, expected.width, 1e-9);
    EXPECT_NEAR(record->dest.height, expected.height, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, ImagePlacementTest,
    testing::Values(
        PlacementCase{"Untouched", [](Group&) {}, {10, 10, 40, 20}},
        PlacementCase{"Translated", [](Group& g) { g.setPosition(100, 50); }, {110, 60, 40, 20}},
        PlacementCase{"ScaledAboutItsOrigin",
                      [](Group& g) {
                          // The image's offset inside the group is scaled too: 100 + 10 * 2 = 120
                          // and 50 + 10 * 2 = 70.
                          g.setPosition(100, 50);
                          g.setScale(2, 2);
                      },
                      {120, 70, 80, 40}},
        // The centre of the group's content (30, 20) becomes its position: (30, 20) in the parent.
        PlacementCase{"ScaledAboutItsCentre",
                      [](Group& g) {
                          // From here the position says where the content's centre lands, so the
                          // doubled 80 by 40 image starts at 100 - 40 = 60 and 50 - 20 = 30.
                          g.setReferencePoint(ReferencePoint::Center);
                          g.setPosition(100, 50);
                          g.setScale(2, 2);
                      },
                      {60, 30, 80, 40}},
        PlacementCase{"Mirrored",
                      [](Group& g) {
                          // The image spans 10 to 50 in the group, which flips to 100 - 50 = 50 up
                          // to 100 - 10 = 90. The recorded box keeps a positive width, so the flip
                          // shows only in x.
                          g.setPosition(100, 0);
                          g.setXScale(-1);
                      },
                      {50, 10, 40, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordingRendererTest, RecordsInheritedAlphaTintAndMissingImages) {
    group_->setAlpha(0.5);
    image_->setAlpha(0.5);
    image_->setTint({1, 0, 0, 1});
    // With no file to measure, the size passed here is what gives the record its box.
    auto missing = group_->add(Image::create(images_, "ui/none.png", BaseDir::Resource, Size{64, 32}));
    drawFrame();

    const DrawRecord* icon = recorder_.findImage("icon.png");
    ASSERT_NE(icon, nullptr);
    // Alpha multiplies down the tree: 0.5 of the group times 0.5 of the image. The missing image
    // sets none itself and so keeps the group's 0.5.
    EXPECT_DOUBLE_EQ(icon->alpha, 0.25);
    EXPECT_EQ(icon->tint, (Color{1, 0, 0, 1}));
    const DrawRecord* none = recorder_.findImage("ui/none.png");
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->missing);
    EXPECT_DOUBLE_EQ(none->dest.width, 64);
    EXPECT_DOUBLE_EQ(none->alpha, 0.5);
}

TEST_F(RecordingRendererTest, RecordsTextsWithTheirFontAndBox) {
    auto label = group_->add(
        Text::create(fonts_, {.text = "안녕하세요\n세계", .font = "NanumGothicBold", .size = 20}));
    label->setPosition(5, 100);
    group_->setPosition(10, 0);
    drawFrame();

    ASSERT_EQ(recorder_.count(DrawRecord::Kind::Text), 1u);
    // A word from the second line is enough to find the record, which still holds the whole text.
    const DrawRecord* text = recorder_.findText("세계");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->lines, (std::vector<std::string>{"안녕하세요", "세계"}));
    EXPECT_EQ(text->text(), "안녕하세요\n세계");
    EXPECT_EQ(text->font, "NanumGothicBold");
    EXPECT_DOUBLE_EQ(text->size, 20);
    // The group's 10 plus the label's 5.
    EXPECT_DOUBLE_EQ(text->dest.x, 15);
    EXPECT_DOUBLE_EQ(text->dest.y, 100);
    EXPECT_DOUBLE_EQ(text->dest.height, label->height());
    EXPECT_EQ(recorder_.findText("없는"), nullptr);
}

TEST_F(RecordingRendererTest, DrawsInsideAMaskCarryTheClip) {
    group_->setPosition(100, 100);
    group_->setMask(Mask{{30, 30}, 1, 1, 0, 0});
    // Added to the root after the group, so it is drawn last and its record is the final one.
    auto outside = root_->add(Shape::rect(0, 0, 10, 10));
    drawFrame();

    ASSERT_EQ(recorder_.count(DrawRecord::Kind::Clip), 1u);
    const DrawRecord* icon = recorder_.findImage("icon.png");
    // The clip is optional, so it is tested before being read. It starts at the group's position,
    // 100, and is as wide as the mask, 30.
    ASSERT_TRUE(icon && icon->clip);
    EXPECT_DOUBLE_EQ(icon->clip->x, 100);
    EXPECT_DOUBLE_EQ(icon->clip->width, 30);
    const DrawRecord& shape = recorder_.records().back();
    EXPECT_EQ(shape.kind, DrawRecord::Kind::Shape);
    EXPECT_FALSE(shape.clip);
    // Every clip pushed for the mask has been popped by the end of the frame.
    EXPECT_EQ(recorder_.clipDepth(), 0u);
}

// Records kept from the first frame would make the image count 2. The total of 1 also shows that
// unmasked groups leave no record of their own.
TEST_F(RecordingRendererTest, EachFrameStartsEmpty) {
    drawFrame();
    drawFrame();
    EXPECT_EQ(recorder_.count(DrawRecord::Kind::Image), 1u);
    EXPECT_EQ(recorder_.records().size(), 1u);
}

}  // namespace
}  // namespace platform
