/*
 * Checks how labels turn their input into lines, boxes, anchors and colours, and how the group
 * builders split text into several children. Expected heights are derived from a text object
 * measured with the same font, so the tests hold no font metrics of their own. Many checks compare
 * a label before and after update(), since a new text changes its size and the label must then be
 * placed again.
 */
#include "cls/utils/MyLabel.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using cls::utils::Align;
using cls::utils::Label;
using cls::utils::MyLabel;
using cls::utils::Rgb;

struct MyLabelTest : ::testing::Test {
    platform::FontLibrary fonts;
    MyLabel labels{fonts, 960};

    // Natural height of one line in the label font, without the factor 1.2 that automatic heights
    // add.
    double lineHeight(double size) {
        return platform::Text::create(fonts, {.text = "calc", .font = cls::utils::kLabelFont, .size = size})
            ->height();
    }
    static double right(const platform::DisplayObject& o) { return o.contentBounds().right(); }
    static double centreX(const platform::DisplayObject& o) {
        return o.contentBounds().x + o.contentBounds().width / 2;
    }
};

// On creation both <br/> and a written backslash followed by n become a line break, and two <br/>
// in a row give just one. An update converts only the backslash form and leaves <br/> in the text.
// A JSON null shows as no text.
TEST_F(MyLabelTest, LineBreakMarkersOnCreateOnlyBackslashNOnUpdate) {
    EXPECT_EQ(labels.create({.text = "a<br/><br/>b"})->text(), "a\nb");
    EXPECT_EQ(labels.create({.text = "a<br/>b\\nc"})->text(), "a\nb\nc");
    EXPECT_EQ(labels.create({.text = "a<br/><br/>b"})->textObject().lines().size(), 2u);
    auto label = labels.create({.text = "x"});
    label->update("a<br/>b\\nc");
    EXPECT_EQ(label->text(), "a<br/>b\nc");
    label->updateValue(nlohmann::json{{"value", 12}});
    EXPECT_EQ(label->text(), "12");
    label->updateValue(nlohmann::json());
    EXPECT_EQ(label->text(), "");
}

TEST_F(MyLabelTest, BoxesRoundUpToMultiplesOf4AndAutomaticHeightCountsWholeLines) {
    auto automatic = labels.create({.text = "one\ntwo\nthree", .size = 20, .width = 301, .height = 0});
    EXPECT_DOUBLE_EQ(automatic->width(), 304);
    // Three lines at 1.2 times the line height, then up to the next multiple of 4, as 301 becomes
    // 304 and 50 becomes 52. A height of 0 asks for this, while leaving the height out keeps the
    // text on one line.
    const double expected = std::ceil(3 * lineHeight(20) * 1.2 / 4) * 4;
    EXPECT_DOUBLE_EQ(automatic->height(), expected);
    EXPECT_EQ(std::fmod(automatic->height(), 4), 0);

    auto fixed = labels.create({.text = "x", .width = 300, .height = 50});
    EXPECT_DOUBLE_EQ(fixed->width(), 300);
    EXPECT_DOUBLE_EQ(fixed->height(), 52);

    auto single =
        labels.create({.text = "a rather long line of text", .width = 40});  // width alone: one line
    EXPECT_EQ(single->textObject().lines().size(), 1u);
    EXPECT_GT(single->width(), 40);
}

TEST_F(MyLabelTest, AnchorsPlaceTheLabelAndStayOnUpdate) {
    auto right = labels.create({.text = "ab", .x = 500, .y = 40, .align = Align::Right});
    // The local variable right hides the fixture's helper of the same name, so the helper needs
    // its class name here.
    EXPECT_DOUBLE_EQ(MyLabelTest::right(*right), 500);
    EXPECT_DOUBLE_EQ(right->contentBounds().y, 40);
    right->update("a much longer text");
    EXPECT_DOUBLE_EQ(MyLabelTest::right(*right), 500);

    auto centred = labels.create({.text = "ab", .x = 500, .y = 40, .align = Align::Center});
    EXPECT_DOUBLE_EQ(centreX(*centred), 500);
    EXPECT_DOUBLE_EQ(centred->contentBounds().y, 40);  // the top stays at y
    centred->update("a much longer text");
    EXPECT_DOUBLE_EQ(centreX(*centred), 500);
    // At creation y was the top edge, but setY() moves the centre, so passing the creation value
    // again would shift the label up by half its height.
    centred->setY(100);  // now places the centre
    EXPECT_DOUBLE_EQ(centred->contentBounds().y + centred->height() / 2, 100);

    // Made at x = 0: the caller places it and updates keep that place.
    auto placed = labels.create({.text = "ab", .align = Align::Right});
    // With x = 0 the left edge lies at 0 even though the label is right-aligned; the right edge
    // becomes the anchor once setX() is called.
    EXPECT_DOUBLE_EQ(placed->contentBounds().x, 0);
    placed->setX(300);
    placed->update("longer text");
    EXPECT_DOUBLE_EQ(placed->x(), 300);
    EXPECT_DOUBLE_EQ(MyLabelTest::right(*placed), 300);

    // Made at another x: an update puts it back there.
    right->setX(600);
    // The label was made at x = 500, so moving it to 600 lasts only until the next text change.
    right->update("ab");
    EXPECT_DOUBLE_EQ(MyLabelTest::right(*right), 500);
}

TEST_F(MyLabelTest, ColoursDefaultToTheLabelYellow) {
    EXPECT_EQ(labels.create({.text = "x"})->textObject().color(), platform::Color::rgb255(255, 245, 104));
    auto label = labels.create({.text = "x", .color = Rgb{1, 2, 3}});
    EXPECT_EQ(label->textObject().color(), platform::Color::rgb255(1, 2, 3));
    label->update("y", Rgb{255, 0, 0});
    EXPECT_EQ(label->textObject().color(), platform::Color::rgb255(255, 0, 0));
}

TEST_F(MyLabelTest, ColouredPartsSitSideBySideAndDefaultToBlack) {
    auto row = labels.newEx({{"Sword ", Rgb{255, 0, 0}}, {"+3", std::nullopt}}, 400, 10, 16, Align::Right);
    ASSERT_EQ(row->numChildren(), 2u);
    const auto& first = dynamic_cast<const platform::Text&>(*row->child(0));
    const auto& second = dynamic_cast<const platform::Text&>(*row->child(1));
    // The second part starts exactly where the first ends; the space in "Sword " is part of the
    // first part's width and makes the visible gap.
    EXPECT_DOUBLE_EQ(second.x(), first.width());
    EXPECT_EQ(second.color(), platform::Color::rgb255(0, 0, 0));
    EXPECT_DOUBLE_EQ(MyLabelTest::right(*row), 400);
    EXPECT_DOUBLE_EQ(row->contentBounds().y, 10);
}

TEST_F(MyLabelTest, WordWrappedGroupBreaksBetweenWords) {
    auto group =
        labels.newText("alpha beta-gamma delta\n\nepsilon", 0, 0, 20, std::nullopt, Align::Left, 120);
    ASSERT_GE(group->numChildren(), 3u);
    std::string joined;
    for (std::size_t i = 0; i < group->numChildren(); ++i) {
        const auto& line = dynamic_cast<const platform::Text&>(*group->child(i));
        // Lines are 1.3 times the font size apart, here 26, so they start at 0, 26, 52 and so on.
        EXPECT_DOUBLE_EQ(line.y(), 1.3 * 20 * static_cast<double>(i));
        joined += line.text();
    }
    // Nothing is put between the lines when joining, so a space lost at a break would show up here
    // as a difference.
    EXPECT_EQ(joined, "alpha beta-gamma deltaepsilon");  // the empty line is dropped
}

TEST_F(MyLabelTest, HeightProbeMeasuresLikeTheAutomaticHeightWithoutRounding) {
    auto probe = labels.textHeightCalculator(25, 907);
    EXPECT_FALSE(probe->isVisible());
    // The probe gives the plain product, two lines times 1.2, and leaves the rounding to multiples
    // of 4 to the label.
    EXPECT_DOUBLE_EQ(probe->getHeight("a\nb"), MyLabel::autoHeight(fonts, 25, 907, "a\nb"));
    EXPECT_NEAR(probe->getHeight("a\nb"), 2 * lineHeight(25) * 1.2, 1e-9);
}

TEST_F(MyLabelTest, LongTextsBecomeStackedLabelsCutAtLineBreaks) {
    EXPECT_EQ(labels.newLongText("short\ntext", 5, 6, 13, Rgb{0, 0, 0}, Align::Left, 360)->numChildren(), 1u);

    std::string text;
    // Every line takes 70 bytes with its break. The 43rd line's break is at offset 3009, the first
    // one past 3000, so the first piece holds 3009 bytes. The second piece is as long, and the
    // third holds the last 980.
    for (int i = 0; i < 100; ++i) text += std::string(69, 'a' + i % 26) + "\n";  // 7000 bytes
    auto group = labels.newLongText(text, 5, 6, 13, Rgb{0, 0, 0}, Align::Left, 360);
    EXPECT_DOUBLE_EQ(group->x(), 5);
    ASSERT_EQ(group->numChildren(), 3u);
    double top = 0;
    std::string joined;
    for (const auto& child : group->children()) {
        const auto& piece = dynamic_cast<const Label&>(*child);
        EXPECT_DOUBLE_EQ(piece.y(), top);
        EXPECT_DOUBLE_EQ(piece.width(), 360);
        // Each piece must start where the one above ends, so the expected top is the sum of the
        // heights so far.
        top += piece.height();
        joined += piece.text() + "\n";
    }
    EXPECT_EQ(dynamic_cast<const Label&>(*group->child(0)).text().size(),
              3009u);  // up to the break past 3000
    // The break at each cut belongs to neither piece, and the loop puts it back. The last piece
    // still has the final break of the text, hence one more at the end.
    EXPECT_EQ(joined, text + "\n");
}

}  // namespace
