#include "platform/render/SdlRenderer.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ColourKeyPng.hpp"
#include "RenderTestSupport.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/display/Text.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/ImageLibrary.hpp"

namespace platform {
namespace {

using test::litPixels;
using test::Rgba;

constexpr Rgba kBlack{0, 0, 0};
constexpr Rgba kRed{255, 0, 0};
constexpr Rgba kGreen{0, 255, 0};
constexpr Rgba kBlue{0, 0, 255};

class SdlRendererTest : public testing::Test {
  protected:
    SdlRendererTest() : dir_("sdl-renderer"), images_({dir_.path(), dir_.path(), dir_.path()}) {
        test::writeTwoColourPng(dir_.path() / "halves.png", 40, 20, kRed, kBlue);
        root_ = Group::create();
    }

    // Draws the tree on a headless output of this size and returns the output surface.
    SDL_Surface* drawFrame(std::optional<Size> output = std::nullopt) {
        renderer_ = SdlRenderer::headless(fonts_, {960, 640}, output);
        EXPECT_NE(renderer_, nullptr);
        if (!renderer_) return nullptr;
        renderer_->beginFrame();
        root_->draw(*renderer_, DrawState{});
        renderer_->endFrame();
        return renderer_->surface();
    }

    std::shared_ptr<Shape> addRect(double x, double y, double w, double h, Rgba colour) {
        auto rect = root_->add(Shape::rect(x, y, w, h));
        rect->setFillColor(Color::rgb255(colour.r, colour.g, colour.b));
        return rect;
    }

    test::TempDir dir_;
    ImageLibrary images_;
    FontLibrary fonts_;
    std::shared_ptr<Group> root_;
    std::unique_ptr<SdlRenderer> renderer_;
};

TEST_F(SdlRendererTest, DrawsAFilledRectangle) {
    addRect(100, 100, 50, 40, kRed);
    SDL_Surface* out = drawFrame();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->w, 960);
    EXPECT_EQ(out->h, 640);
    EXPECT_EQ(test::pixelAt(out, 125, 120), kRed);
    EXPECT_EQ(test::pixelAt(out, 100, 100), kRed);
    EXPECT_EQ(test::pixelAt(out, 149, 139), kRed);
    EXPECT_EQ(test::pixelAt(out, 150, 120), kBlack);
    EXPECT_EQ(test::pixelAt(out, 125, 140), kBlack);
}

TEST_F(SdlRendererTest, DrawsAMissingImageAsAnOpaqueBoxNamedInItsCornerWhereTheNameFits) {
    auto missing = root_->add(Image::create(images_, "ui/not_there.png", BaseDir::Resource, Size{160, 60}));
    missing->setPosition(300, 100);
    auto tiny = root_->add(Image::create(images_, "ui/also_not_there.png", BaseDir::Resource, Size{30, 30}));
    tiny->setPosition(600, 100);
    SDL_Surface* out = drawFrame();
    ASSERT_NE(out, nullptr);
    // The fill covers the box and its border is brighter than the fill; nothing spills outside.
    const Rgba inside = test::pixelAt(out, 340, 150);
    EXPECT_NE(inside, kBlack);
    EXPECT_GT(
        test::pixelAt(out, 300, 150).r + test::pixelAt(out, 300, 150).g + test::pixelAt(out, 300, 150).b,
        inside.r + inside.g + inside.b);
    EXPECT_EQ(litPixels(out, {300, 100, 160, 60}), 160 * 60);
    EXPECT_EQ(litPixels(out, {280, 80, 200, 19}), 0);
    const auto whiteIn = [&](SDL_Rect box) {
        int white = 0;
        for (int x = box.x; x < box.x + box.w; ++x)
            for (int y = box.y; y < box.y + box.h; ++y)
                if (const Rgba p = test::pixelAt(out, x, y); p.r > 200 && p.g > 200 && p.b > 200) ++white;
        return white;
    };
    // The name is written in white in the top left corner, leaving the rest of the box plain.
    EXPECT_GT(whiteIn({302, 102, 100, 14}), 20);
    EXPECT_EQ(whiteIn({302, 120, 156, 38}), 0);
    // A box too small for its name shows none, and each path has a hue of its own.
    EXPECT_EQ(whiteIn({601, 101, 28, 28}), 0);
    EXPECT_NE(test::pixelAt(out, 615, 115), inside);
}

TEST_F(SdlRendererTest, AnUploadedImageKeepsOnlyItsTextureAndDrawsAgainOnAnotherRenderer) {
    root_->add(Image::create(images_, "halves.png"))->setPosition(10, 10);
    for (int renderer = 0; renderer < 2; ++renderer) {
        SDL_Surface* out = drawFrame();
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(test::pixelAt(out, 15, 15), kRed) << renderer;
        EXPECT_EQ(test::pixelAt(out, 45, 15), kBlue) << renderer;
        EXPECT_EQ(images_.load("halves.png")->surface, nullptr) << renderer;
    }
}

TEST_F(SdlRendererTest, ImagesDecodedAheadLoadAsTheyWouldHaveAnyway) {
    images_.prefetch("halves.png", "scene");
    images_.prefetch("not_there.png", "scene");
    const auto loaded = images_.load("halves.png");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width, 40);
    EXPECT_EQ(loaded->height, 20);
    EXPECT_EQ(images_.load("not_there.png"), nullptr);
    root_->add(Image::create(images_, "halves.png"))->setPosition(10, 10);
    EXPECT_EQ(test::pixelAt(drawFrame(), 45, 15), kBlue);
    // A decode nobody took is freed with the library.
    ImageLibrary other({dir_.path(), dir_.path(), dir_.path()});
    other.prefetch("halves.png", "scene");
}

TEST_F(SdlRendererTest, ScaledPicturesShowTheirHalvesAndBlendOnlyWhereTheyAreTranslucent) {
    // Opaque red left, half-transparent blue right, drawn at 2.5 times over a green floor; the same picture
    // half faded.
    test::writeTwoColourPng(dir_.path() / "glass.png", 40, 20, kRed, {0, 0, 255, 128});
    addRect(0, 0, 400, 200, kGreen);
    root_->add(Image::create(images_, "glass.png", BaseDir::Resource, Size{100, 50}))->setPosition(10, 10);
    auto faded = root_->add(Image::create(images_, "glass.png", BaseDir::Resource, Size{100, 50}));
    faded->setPosition(200, 10);
    faded->setAlpha(0.5);
    SDL_Surface* out = drawFrame();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(test::pixelAt(out, 30, 35), kRed);
    const Rgba glass = test::pixelAt(out, 90, 35);
    EXPECT_GT(glass.g, 100);
    EXPECT_GT(glass.b, 100);
    const Rgba fadedRed = test::pixelAt(out, 220, 35);
    EXPECT_GT(fadedRed.r, 100);
    EXPECT_GT(fadedRed.g, 100);
    EXPECT_EQ(test::pixelAt(out, 30, 70), kGreen);
}

// A faded picture mixes with what is under it by its fade times its own alpha, as drawn or scaled: an
// opaque one's texture keeps no alpha channel (its fade takes SDL's faster blitter) and unfaded covers what
// is under it; a translucent one's fade is blended straight into the software renderer's surface.
TEST_F(SdlRendererTest, APictureFadesOverWhatIsUnderItByItsFadeTimesItsOwnAlpha) {
    test::writeTwoColourPng(dir_.path() / "translucent.png", 40, 20, {255, 0, 0, 128}, {0, 0, 255, 0});
    struct Case {
        const char* what;
        const char* file;
        double alpha;
        std::optional<Size> size;
        Rgba expected, right;  // on the left half and on the right one
    };
    const std::vector<Case> cases = {
        {"opaque, faded", "halves.png", 0.25, std::nullopt, {64, 191, 0}, {0, 191, 64}},
        {"opaque, faded and scaled", "halves.png", 0.25, Size{100, 50}, {64, 191, 0}, {0, 191, 64}},
        {"opaque, unfaded and scaled", "halves.png", 1.0, Size{100, 50}, kRed, kBlue},
        {"translucent, faded", "translucent.png", 0.5, std::nullopt, {64, 191, 0}, kGreen},
        {"translucent, faded and scaled", "translucent.png", 0.5, Size{100, 50}, {64, 191, 0}, kGreen},
        {"translucent, unfaded", "translucent.png", 1.0, std::nullopt, {128, 127, 0}, kGreen}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        root_ = Group::create();
        addRect(0, 0, 400, 200, kGreen);
        auto picture = root_->add(Image::create(images_, c.file, BaseDir::Resource, c.size));
        picture->setPosition(10, 10);
        picture->setAlpha(c.alpha);
        SDL_Surface* out = drawFrame();
        ASSERT_NE(out, nullptr);
        const Rgba left = test::pixelAt(out, 15, 15);
        EXPECT_NEAR(left.r, c.expected.r, 2);
        EXPECT_NEAR(left.g, c.expected.g, 2);
        EXPECT_NEAR(left.b, c.expected.b, 2);
        EXPECT_EQ(test::pixelAt(out, 5, 5), kGreen) << "beside the picture";
        const Rgba right = test::pixelAt(out, 10 + (c.size ? 75 : 30), 15);
        EXPECT_NEAR(right.r, c.right.r, 2);
        EXPECT_NEAR(right.g, c.right.g, 2);
        EXPECT_NEAR(right.b, c.right.b, 2);
    }
}

// Delivered art may be keyed by a tRNS chunk rather than an alpha channel: its keyed pixels show what is
// under them, at the picture's own size and scaled, never a box of the key colour.
TEST_F(SdlRendererTest, PicturesWithAColourKeyShowWhatIsUnderTheirKeyedPixels) {
    using Kind = test::ColourKeyPng::Kind;
    for (const auto& [kind, name] :
         {std::pair{Kind::Palette, "keyed-palette.png"}, {Kind::Rgb, "keyed-rgb.png"}}) {
        test::ColourKeyPng::write(dir_.path() / name, kind, 40, 20, {255, 0, 0}, {255, 0, 255});
        root_ = Group::create();
        addRect(0, 0, 400, 200, kGreen);
        root_->add(Image::create(images_, name))->setPosition(10, 10);
        root_->add(Image::create(images_, name, BaseDir::Resource, Size{100, 50}))->setPosition(100, 10);
        SDL_Surface* out = drawFrame();
        ASSERT_NE(out, nullptr) << name;
        EXPECT_EQ(test::pixelAt(out, 15, 20), kRed) << name;
        EXPECT_EQ(test::pixelAt(out, 45, 20), kGreen) << name << ": the keyed half at its own size";
        EXPECT_EQ(test::pixelAt(out, 120, 35), kRed) << name;
        EXPECT_EQ(test::pixelAt(out, 180, 35), kGreen) << name << ": the keyed half scaled";
    }
}

// A picture once drawn at no width (an empty gauge) is still scaled through a texture made at its drawn size:
// a copy clipped to a region of the frame then takes exactly the pixels the whole copy would.
TEST_F(SdlRendererTest, APictureDrawnEmptyOnceStillScalesAsItsWholeCopyDoesThroughAClip) {
    renderer_ = SdlRenderer::headless(fonts_, {960, 640}, Size{1398, 932});
    ASSERT_NE(renderer_, nullptr);
    const auto image = images_.load("halves.png");
    ImageDraw draw{.image = image.get(), .path = "halves.png", .dest = Rect{10, 10, 0, 50}};
    const auto frame = [&](std::optional<Rect> clip) {
        std::vector<std::uint32_t> pixels;
        int width = 0;
        renderer_->beginFrame();
        if (clip) renderer_->pushClip(*clip);
        renderer_->drawImage(draw);
        if (clip) renderer_->popClip();
        renderer_->readFrame(pixels, width);
        renderer_->endFrame();
        return std::pair{pixels, width};
    };
    frame(std::nullopt);
    draw.dest = Rect{10.3, 10, 101, 50};
    const auto [whole, width] = frame(std::nullopt);
    const auto [clipped, clippedWidth] = frame(Rect{37, 10, 50, 50});
    ASSERT_EQ(width, clippedWidth);
    int differing = 0;
    for (int y = 20; y < 80; ++y)
        for (int x = 60; x < 120; ++x) differing += whole[y * width + x] != clipped[y * width + x];
    EXPECT_EQ(differing, 0);
}

TEST_F(SdlRendererTest, StrokesAnUprightRectangleOnBothSidesOfItsEdge) {
    auto rect = addRect(100, 100, 50, 40, kRed);
    rect->setStrokeColor(Color::rgb255(kGreen.r, kGreen.g, kGreen.b));
    rect->setStrokeWidth(4);
    SDL_Surface* out = drawFrame();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(test::pixelAt(out, 98, 98), kGreen);
    EXPECT_EQ(test::pixelAt(out, 101, 120), kGreen);
    EXPECT_EQ(test::pixelAt(out, 151, 141), kGreen);
    EXPECT_EQ(test::pixelAt(out, 125, 120), kRed);
    EXPECT_EQ(test::pixelAt(out, 102, 120), kRed);
    EXPECT_EQ(test::pixelAt(out, 97, 120), kBlack);
    EXPECT_EQ(test::pixelAt(out, 152, 120), kBlack);
}

TEST_F(SdlRendererTest, DrawsKoreanText) {
    auto text =
        root_->add(Text::create(fonts_, {.text = "안녕하세요", .font = "NanumGothicBold", .size = 32}));
    text->setPosition(100, 300);
    SDL_Surface* out = drawFrame();
    ASSERT_NE(out, nullptr);
    const SDL_Rect box{100, 300, static_cast<int>(text->width()), static_cast<int>(text->height())};
    ASSERT_GT(box.w, 100);
    const int lit = litPixels(out, box);
    EXPECT_GT(lit, box.w * box.h / 10);
    EXPECT_LT(lit, box.w * box.h * 9 / 10);
    EXPECT_EQ(litPixels(out, {box.x + box.w + 2, box.y, 50, box.h}), 0);
}

// A text in its colour, faded or not, at its own size and scaled onto a larger output: the glyphs' inner
// pixels show the colour (mixed with what is under by the fade), none a channel the colour lacks.
TEST_F(SdlRendererTest, ATextShowsItsColourFadedOrNotAtItsOwnSizeAndScaled) {
    struct Case {
        const char* what;
        double alpha;
        std::optional<Size> output;
        Rgba inner;
    };
    for (const Case& c :
         {Case{"unfaded", 1.0, std::nullopt, {255, 0, 0}}, Case{"faded", 0.5, std::nullopt, {128, 127, 0}},
          Case{"faded and scaled", 0.5, Size{1398, 932}, {128, 127, 0}}}) {
        SCOPED_TRACE(c.what);
        root_ = Group::create();
        addRect(0, 0, 400, 200, kGreen);
        auto text = root_->add(Text::create(
            fonts_, {.text = "안녕하세요", .font = "NanumGothicBold", .size = 32, .color = {1, 0, 0, 1}}));
        text->setPosition(20, 20);
        text->setAlpha(c.alpha);
        SDL_Surface* out = drawFrame(c.output);
        ASSERT_NE(out, nullptr);
        const double scale = c.output ? c.output->width / 960.0 : 1.0;
        Rgba inner = kGreen;
        bool blue = false;
        for (int y = static_cast<int>(20 * scale); y < static_cast<int>((20 + text->height()) * scale); ++y)
            for (int x = static_cast<int>(20 * scale); x < static_cast<int>((20 + text->width()) * scale);
                 ++x) {
                const Rgba pixel = test::pixelAt(out, x, y);
                if (pixel.g < inner.g) inner = pixel;
                blue = blue || pixel.b != 0;
            }
        EXPECT_NEAR(inner.r, c.inner.r, 2);
        EXPECT_NEAR(inner.g, c.inner.g, 2);
        EXPECT_EQ(inner.b, 0);
        EXPECT_FALSE(blue);
    }
}

TEST_F(SdlRendererTest, AlignsTextInItsBox) {
    struct Case {
        TextAlign align;
        int litFrom, litTo;  // the third of the 300 px box that holds the short line
    };
    for (const Case& c : {Case{TextAlign::Left, 0, 100}, Case{TextAlign::Center, 100, 200},
                          Case{TextAlign::Right, 200, 300}}) {
        root_->removeAll();
        root_->add(Text::create(fonts_, {.text = "가나", .size = 20, .width = 300, .align = c.align}));
        SDL_Surface* out = drawFrame();
        ASSERT_NE(out, nullptr);
        for (int third = 0; third < 3; ++third) {
            const int lit = litPixels(out, {third * 100, 0, 100, 30});
            if (third * 100 == c.litFrom)
                EXPECT_GT(lit, 0) << "align " << static_cast<int>(c.align);
            else
                EXPECT_EQ(lit, 0) << "align " << static_cast<int>(c.align) << ", third " << third;
        }
    }
}

TEST_F(SdlRendererTest, MirrorsAndRotatesImages) {
    struct Case {
        const char* name;
        double xScale, yScale, rotation;
        Rgba left, right;
    };
    for (const Case& c : {Case{"plain", 1, 1, 0, kRed, kBlue}, Case{"mirrored", -1, 1, 0, kBlue, kRed},
                          Case{"upside down", 1, -1, 0, kRed, kBlue}, Case{"turned", 1, 1, 180, kBlue, kRed},
                          Case{"turned and mirrored", -1, 1, 180, kRed, kBlue}}) {
        SCOPED_TRACE(c.name);
        root_->removeAll();
        auto image = root_->add(Image::create(images_, "halves.png"));
        image->setReferencePoint(ReferencePoint::Center);
        image->setPosition(200, 200);
        image->setScale(c.xScale * 4, c.yScale * 4);
        image->setRotation(c.rotation);
        SDL_Surface* out = drawFrame();
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(test::pixelAt(out, 150, 200), c.left);
        EXPECT_EQ(test::pixelAt(out, 250, 200), c.right);
    }
}

TEST_F(SdlRendererTest, DrawsAQuarterTurnAsATallImage) {
    auto image = root_->add(Image::create(images_, "halves.png"));
    image->setReferencePoint(ReferencePoint::Center);
    image->setPosition(200, 200);
    image->setScale(4, 4);
    image->setRotation(90);
    SDL_Surface* out = drawFrame();
    ASSERT_NE(out, nullptr);
    // 80 wide and 160 high once turned clockwise: the left half ends up on top.
    EXPECT_EQ(test::pixelAt(out, 200, 140), kRed);
    EXPECT_EQ(test::pixelAt(out, 200, 260), kBlue);
    EXPECT_EQ(test::pixelAt(out, 150, 200), kBlack);
}

TEST_F(SdlRendererTest, DrawsRoundShapesStrokesAndWideLines) {
    auto circle = root_->add(Shape::circle(500, 320, 50));
    circle->setFillColor(Color::rgb255(0, 255, 0));
    auto ring = root_->add(Shape::roundedRect(100, 400, 200, 100, 20));
    ring->setFilled(false);
    ring->setStrokeColor(Color::rgb255(0, 0, 255));
    ring->setStrokeWidth(4);
    auto line = root_->add(Line::create({600, 100}, {800, 100}));
    line->setColor(Color::rgb255(255, 0, 0));
    line->setWidth(6);
    SDL_Surface* out = drawFrame();
    ASSERT_NE(out, nullptr);

    EXPECT_EQ(test::pixelAt(out, 500, 320), kGreen);
    EXPECT_EQ(test::pixelAt(out, 500, 275), kGreen);
    EXPECT_EQ(test::pixelAt(out, 455, 275), kBlack);  // corner of the circle's box

    EXPECT_EQ(test::pixelAt(out, 200, 400), kBlue);   // on the top edge
    EXPECT_EQ(test::pixelAt(out, 200, 450), kBlack);  // not filled
    EXPECT_EQ(test::pixelAt(out, 101, 401), kBlack);  // the rounded corner is cut off
    EXPECT_EQ(test::pixelAt(out, 300, 450), kBlue);   // on the right edge

    EXPECT_EQ(test::pixelAt(out, 700, 101), kRed);
    EXPECT_EQ(test::pixelAt(out, 700, 98), kRed);
    EXPECT_EQ(test::pixelAt(out, 700, 106), kBlack);
}

TEST_F(SdlRendererTest, ClipsToTheMaskOfAGroup) {
    auto group = root_->add(Group::create());
    group->setPosition(100, 100);
    group->setMask(Mask{{50, 50}, 1, 1, 0, 0});
    auto rect = group->add(Shape::rect(-20, -20, 200, 200));
    rect->setFillColor(Color::rgb255(255, 0, 0));
    addRect(0, 0, 20, 20, kGreen);  // after the group: no longer clipped
    SDL_Surface* out = drawFrame();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(litPixels(out, {100, 100, 50, 50}), 50 * 50);
    EXPECT_EQ(litPixels(out, {60, 60, 200, 40}), 0);
    EXPECT_EQ(litPixels(out, {150, 100, 100, 100}), 0);
    EXPECT_EQ(test::pixelAt(out, 10, 10), kGreen);
}

TEST_F(SdlRendererTest, LetterboxesOntoAWiderOutputWithBlackBars) {
    addRect(0, 0, 960, 640, kRed);
    addRect(-100, 0, 100, 640, kGreen);  // left of the logical screen: must stay under the bar
    SDL_Surface* out = drawFrame(Size{1136, 640});
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->w, 1136);
    EXPECT_EQ(litPixels(out, {0, 0, 88, 640}), 0);
    EXPECT_EQ(litPixels(out, {1048, 0, 88, 640}), 0);
    EXPECT_EQ(test::pixelAt(out, 88, 0), kRed);
    EXPECT_EQ(test::pixelAt(out, 1047, 639), kRed);
    EXPECT_DOUBLE_EQ(renderer_->windowToLogical({88, 320}).x, 0);
}

TEST_F(SdlRendererTest, ScalesTheLogicalScreenOntoALargerOutput) {
    addRect(100, 100, 50, 50, kRed);
    auto text = root_->add(Text::create(fonts_, {.text = "가나다", .size = 20}));
    text->setPosition(300, 100);
    SDL_Surface* out = drawFrame(Size{1920, 1280});
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(litPixels(out, {200, 200, 100, 100}), 100 * 100);
    // The text fills its doubled box, drawn from a face twice the size rather than stretched.
    const SDL_Rect box{600, 200, static_cast<int>(text->width() * 2), static_cast<int>(text->height() * 2)};
    EXPECT_GT(litPixels(out, box), box.w * box.h / 10);
    EXPECT_EQ(litPixels(out, {box.x + box.w + 4, box.y, 40, box.h}), 0);
}

}  // namespace
}  // namespace platform
