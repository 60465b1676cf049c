/*
 * Checks what text objects report about their layout: the lines they break into, their width and
 * height, and the face chosen for each script. The fixture gives each test a new font library, and
 * the tests mostly compare one text object's measurements with another's, so they rarely depend on
 * exact glyph sizes. Setters are checked before and after the object is removed.
 */
#include "platform/display/Text.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct TextTest : ::testing::Test {
    FontLibrary fonts;
};

TEST_F(TextTest, MeasuresLinesAndWrappedBoxesConsistently) {
    auto one = Text::create(fonts, {.text = "Castle", .font = "NanumGothicBold", .size = 20});
    ASSERT_GT(one->width(), 0);
    ASSERT_GT(one->lineHeight(), 0);
    EXPECT_DOUBLE_EQ(one->height(), one->lineHeight());

    // The box is one and a half words wide: one "Castle" fits, two with a space do not, so each
    // word gets its own line and the spaces at the breaks are left out of lines().
    auto wrapped = Text::create(
        fonts,
        {.text = "Castle Castle Castle", .font = "NanumGothicBold", .size = 20, .width = one->width() * 1.5});
    EXPECT_EQ(wrapped->lines(), (std::vector<std::string>{"Castle", "Castle", "Castle"}));
    EXPECT_DOUBLE_EQ(wrapped->height(), 3 * one->lineHeight());
    // With a width given, width() reports the box, not the longest line, which is just one word
    // wide.
    EXPECT_DOUBLE_EQ(wrapped->width(), one->width() * 1.5);

    // A newline at the end opens one more, empty line: "a", "b" and "".
    auto broken = Text::create(fonts, {.text = "a\nb\n", .size = 20});
    EXPECT_EQ(broken->lines().size(), 3u);
}

TEST_F(TextTest, KoreanWrapsBetweenCharactersAndMeasures) {
    const std::string word = "안녕하세요반갑습니다";
    auto single = Text::create(fonts, {.text = word, .font = "NanumGothicBold", .size = 20});
    EXPECT_GT(single->width(), 100);
    // The word has no space to break at. Half its width plus 1 leaves a little slack, so two lines
    // are enough.
    auto wrapped = Text::create(
        fonts, {.text = word, .font = "NanumGothicBold", .size = 20, .width = single->width() / 2 + 1});
    ASSERT_EQ(wrapped->lines().size(), 2u);
    EXPECT_EQ(wrapped->lines()[0] + wrapped->lines()[1], word);  // no character cut in half
}

TEST_F(TextTest, SettersUpdateLayoutAndAreNoOpsOnceRemoved) {
    auto text = Text::create(fonts, {.text = "1", .font = "Helvetica-Bold", .size = 16});
    const double narrow = text->width();
    text->setText("1000");
    EXPECT_GT(text->width(), narrow);
    text->removeSelf();
    text->setText("gone");
    text->setColor({1, 0, 0, 1});
    EXPECT_EQ(text->text(), "1000");
    EXPECT_EQ(text->color(), (Color{1, 1, 1, 1}));
}

TEST_F(TextTest, KoreanInTheHelveticaStandInUsesTheLabelFont) {
    const std::string korean = "확인";
    auto helvetica = Text::create(fonts, {.text = korean, .font = "Helvetica-Bold", .size = 18});
    auto nanum = Text::create(fonts, {.text = korean, .font = "NanumGothicBold", .size = 18});
    EXPECT_DOUBLE_EQ(helvetica->width(), nanum->width());
    // Latin letters keep the requested face, so the fallback depends on the characters asked for
    // and not on the font name alone.
    EXPECT_EQ(fonts.faceFor("Helvetica-Bold", 18, "OK")->name, "Helvetica-Bold");
}

TEST_F(TextTest, UnknownFontsFallBackToTheSystemFont) {
    auto text = Text::create(fonts, {.text = "abc", .font = "NoSuchFont", .size = 16});
    EXPECT_GT(text->width(), 0);
}

}  // namespace
}  // namespace platform
