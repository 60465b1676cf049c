/*
 * Checks a row of text pieces that are added under keys, laid out one after another and changed
 * later by key or by index. The tests measure the pieces through their content bounds, so they
 * check where text really lands and not just the stored x. An update that changes a piece's width
 * must lay out the whole row again around the anchor given to create().
 */
#include "cls/utils/MultiColorText.hpp"

#include <gtest/gtest.h>

namespace {

using cls::utils::Align;
using cls::utils::MultiColorText;
using cls::utils::Rgb;

struct MultiColorTextTest : ::testing::Test {
    platform::FontLibrary fonts;
    cls::utils::MyLabel labels{fonts, 960};

    static double centreX(const platform::DisplayObject& o) {
        return o.contentBounds().x + o.contentBounds().width / 2;
    }
    static double leftOf(const cls::utils::Label& piece) { return piece.contentBounds().x; }
};

TEST_F(MultiColorTextTest, PiecesFollowEachOtherWithTheirOwnSizesAndColours) {
    auto row = MultiColorText::create(labels, 100, 50, 18, Rgb{1, 1, 1});
    row->add("name", "Hero");
    row->add("mark", "*", 30, Rgb{255, 0, 0});
    EXPECT_EQ(row->keys(), (std::vector<std::string>{"name", "mark"}));
    EXPECT_EQ(row->dataCount(), 2u);
    const auto name = row->piece("name"), mark = row->piece("mark");
    // The first piece was added without size or colour and takes the row's 18 and Rgb{1, 1, 1};
    // the second brings its own.
    EXPECT_EQ(name->textObject().fontSize(), 18);
    EXPECT_EQ(name->textObject().color(), platform::Color::rgb255(1, 1, 1));
    EXPECT_EQ(mark->textObject().fontSize(), 30);
    EXPECT_EQ(mark->textObject().color(), platform::Color::rgb255(255, 0, 0));
    // The spacer of 5 is centred on the right edge of the piece before.
    EXPECT_DOUBLE_EQ(leftOf(*mark), leftOf(*name) + name->width() + MultiColorText::kGap / 2);
    EXPECT_DOUBLE_EQ(leftOf(*name), 100);
    EXPECT_DOUBLE_EQ(row->contentBounds().y, 50);
}

TEST_F(MultiColorTextTest, ARowStaysAlignedOnItsAnchorWhenAPieceGrows) {
    for (const Align align : {Align::Center, Align::Right}) {
        auto row = MultiColorText::create(labels, 480, 0, 16, std::nullopt, align);
        row->add("class", "Knight");
        row->add("level", "Lv 1");
        // Reads the bounds afresh on each call, so the same check works before and after the
        // update.
        const auto anchor = [&] {
            return align == Align::Center ? centreX(*row) : row->contentBounds().right();
        };
        EXPECT_NEAR(anchor(), 480, 1e-9);
        const double before = leftOf(*row->piece("level"));
        row->update("class", "Grand Knight Commander");
        EXPECT_NEAR(anchor(), 480, 1e-9);
        EXPECT_DOUBLE_EQ(leftOf(*row->piece("level")) - leftOf(*row->piece("class")),
                         row->piece("class")->width() + MultiColorText::kGap / 2);
        // In a centred row the growth is shared by both sides, so the last piece moves right. In a
        // right-aligned row the last piece already ends at 480 and the growth goes to the left, so
        // no move is expected there.
        if (align == Align::Center) {
            EXPECT_NE(leftOf(*row->piece("level")), before);  // pushed right
        }
    }
}

TEST_F(MultiColorTextTest, UpdatesByIndexAndUnknownKeysChangeNothing) {
    auto row = MultiColorText::create(labels, 0, 0, 16, std::nullopt);
    row->add({{"a", {"one", std::nullopt, std::nullopt}}, {"b", {"two", std::nullopt, std::nullopt}}});
    const platform::Rect before = row->contentBounds();
    row->update("missing", "ignored");
    EXPECT_EQ(row->piece("a")->text(), "one");
    EXPECT_DOUBLE_EQ(row->contentBounds().width, before.width);

    // Indexes count from 0 in the order of adding, so 1 is "b". Index 7 is past the end and is
    // skipped without disturbing the valid entry in the same call.
    row->update({{1, {"TWO", Rgb{0, 0, 255}}}, {7, {"nowhere", std::nullopt}}});
    EXPECT_EQ(row->piece("b")->text(), "TWO");
    EXPECT_EQ(row->piece("b")->textObject().color(), platform::Color::rgb255(0, 0, 255));
    EXPECT_FALSE(row->piece("a")->isRemoved());
}

}  // namespace
