/*
 * Checks the small gain signs that rise and fade over a collected resource or item. A request
 * gives an icon, with an optional point and amount; without a point, the place comes from a
 * callback that tells the selected site. The motion follows the loop, so positions are read after
 * advancing it by hand.
 */
#include "ui/control/ResultCollected.hpp"

#include <gtest/gtest.h>

#include "platform/display/Image.hpp"
#include "support/TestClient.hpp"

namespace {

using ui::control::GainIcon;
using ui::control::GainRequest;

struct ResultCollectedTest : ::testing::Test {
    testsupport::TestClient t;
    // Read by the callback below at the time of the request, so a test may set it after gains has
    // been built.
    std::optional<platform::Rect> site;
    ui::control::ResultCollected gains{t.loop(), t.client().imageEx, t.client().labels, t.client().images,
                                       [this] { return site; }};

    // Keeps the children's order, back to front, and passes over the amount's text, so a gain with
    // an amount lists only its pictures.
    static std::vector<std::string> imagePaths(const platform::Group& gain) {
        std::vector<std::string> paths;
        for (const auto& child : gain.children())
            if (const auto* image = dynamic_cast<const platform::Image*>(child.get()))
                paths.push_back(image->path());
        return paths;
    }
};

TEST_F(ResultCollectedTest, AGainFromAPointRisesEightyAndFadesOutInThreeSecondsThenGoes) {
    auto gain = gains.create({.pos = platform::Point{100, 200},
                              .imgType = GainIcon::of(libs::enum_::CollectedType::Farmhouse),
                              .amount = 120});
    EXPECT_EQ(gain->x(), 100);
    // The sign starts 80 below the given point and ends on it: y goes from 280 through 240 at half
    // time to 200, while alpha goes from 1 through 0.5 to 0.
    EXPECT_EQ(gain->y(), 280);
    EXPECT_EQ(gain->numChildren(), 2u);
    t.loop().advance(1500);
    EXPECT_NEAR(gain->y(), 240, 1);
    EXPECT_NEAR(gain->alpha(), 0.5, 0.01);
    EXPECT_FALSE(gain->isRemoved());
    t.loop().advance(1500);
    EXPECT_EQ(gain->y(), 200);
    EXPECT_EQ(gain->alpha(), 0);
    EXPECT_TRUE(gain->isRemoved());
}

TEST_F(ResultCollectedTest, WithoutAPointItStandsOverTheSelectedSite) {
    // With no point in the request, this rectangle alone decides where the sign stands.
    site = platform::Rect{500, 300, 120, 90};
    auto gain = gains.create({.imgType = GainIcon::of(libs::enum_::CollectedType::Sawmill)});
    EXPECT_EQ(gain->x(), 440);
    EXPECT_EQ(gain->y(), 260);
    EXPECT_EQ(gain->numChildren(), 1u);  // no amount: the icon alone
}

TEST_F(ResultCollectedTest, AnItemGainShowsThePictureOnTheSlotFrameAResourceOnlyItsIcon) {
    // The frame has to come first in the list, since a later child is drawn over an earlier one.
    auto item = gains.create({.pos = platform::Point{0, 0}, .imgType = GainIcon::item(1001), .amount = 2});
    const auto itemPaths = imagePaths(*item);
    ASSERT_EQ(itemPaths.size(), 2u);
    EXPECT_EQ(itemPaths[0], "res/image/ui/common/skill_bg.png");
    EXPECT_EQ(itemPaths[1], "res/img/icon/item/i1001.jpg");
    auto resource = gains.create({.pos = platform::Point{0, 0},
                                  .imgType = GainIcon::of(libs::enum_::CollectedType::Coin),
                                  .amount = 5});
    EXPECT_EQ(imagePaths(*resource), std::vector<std::string>{"res/image/ui/ingame/ingame_icon_coin.png"});
}

}  // namespace
