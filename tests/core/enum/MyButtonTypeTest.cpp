/*
 * Checks the table that maps each MyButtonType to its three image names and its size. A
 * parameterized test compares chosen rows with literals, and a sweep over buttonSkins() then
 * enforces naming and uniqueness rules on every row. The remaining tests cover the full image
 * paths and the numbers that have no row.
 */
#include "libs/enum/MyButtonType.hpp"

#include <gtest/gtest.h>

#include <set>

namespace libs::enum_ {
namespace {

// One expected row: the enum value, the bare file names of the off, on and disabled images, and
// the size.
struct SkinCase {
    MyButtonType kind;
    int value;
    std::string_view off;
    std::string_view on;
    std::string_view disabled;
    int w;
    int h;
};

class ButtonSkinTest : public ::testing::TestWithParam<SkinCase> {};

TEST_P(ButtonSkinTest, MatchesTheTableRow) {
    const SkinCase& c = GetParam();
    // The numeric value is pinned as well, since looking up by enumerator alone would not notice a
    // renumbering.
    EXPECT_EQ(static_cast<int>(c.kind), c.value);
    const std::optional<ButtonSkin> skin = buttonSkin(c.kind);
    // Must be an ASSERT: the lines below dereference the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->off, c.off);
    EXPECT_EQ(skin->on, c.on);
    EXPECT_EQ(skin->disabled, c.disabled);
    EXPECT_EQ(skin->w, c.w);
    EXPECT_EQ(skin->h, c.h);
}

// The sample includes the special cases. GREEN and GREEN_COMMON share images and differ only in
// width, 106 against 120, while ZEB and FRIEND reuse the off image as the disabled one.
INSTANTIATE_TEST_SUITE_P(
    Rows, ButtonSkinTest,
    ::testing::Values(SkinCase{MyButtonType::CLOSE, 1, "close_btn_off.png", "close_btn_on.png",
                               "close_btn_disable.png", 80, 80},
                      SkinCase{MyButtonType::GREEN, 2, "common_btn_off.png", "common_btn_on.png",
                               "common_btn_disable.png", 106, 56},
                      SkinCase{MyButtonType::GREEN_COMMON, 19, "common_btn_off.png", "common_btn_on.png",
                               "common_btn_disable.png", 120, 56},
                      SkinCase{MyButtonType::ZEB, 28, "zeb_btn_off.png", "zeb_btn_on.png", "zeb_btn_off.png",
                               80, 80},
                      SkinCase{MyButtonType::FRIEND, 32, "friend_btn_off.png", "friend_btn_on.png",
                               "friend_btn_off.png", 80, 80},
                      SkinCase{MyButtonType::CONVEYANCE, 34, "conveyance_market_btn_off.png",
                               "conveyance_market_btn_on.png", "conveyance_market_btn_disable.png", 68, 68},
                      SkinCase{MyButtonType::PAUSE, 54, "battle_stop_btn_off.png", "battle_stop_btn_on.png",
                               "battle_stop_btn_disable.png", 90, 90},
                      SkinCase{MyButtonType::AREASEARCH, 60, "area_search_btn_off.png",
                               "area_search_btn_on.png", "area_search_btn_disable.png", 196, 76},
                      SkinCase{MyButtonType::LIST, 64, "list_btn_off.png", "list_btn_on.png",
                               "list_btn_disable.png", 340, 50},
                      SkinCase{MyButtonType::LOGO_TALPO, 100, "game_logo_btn_off.png", "game_logo_btn_on.png",
                               "game_logo_btn_disable.png", 66, 66},
                      SkinCase{MyButtonType::CARAVAN_EXPL, 110, "help_btn_off.png", "help_btn_on.png",
                               "help_btn_disable.png", 42, 42}));

TEST(ButtonSkins, ImagesLieInTheButtonFolder) {
    // The skin stores bare file names; offImage(), onImage() and disabledImage() put the folder in
    // front.
    const ButtonSkin skin = *buttonSkin(MyButtonType::RESET);
    EXPECT_EQ(skin.offImage(), "res/image/ui/button/cooltime_reset_btn_off.png");
    EXPECT_EQ(skin.onImage(), "res/image/ui/button/cooltime_reset_btn_on.png");
    EXPECT_EQ(skin.disabledImage(), "res/image/ui/button/cooltime_reset_btn_disable.png");
}

TEST(ButtonSkins, EverySkinHasThreeImagesOfOneSet) {
    // These kinds have no disabled picture of their own and must repeat the off image. A new kind
    // of that sort has to be added here, or the sweep below fails for it.
    const std::set<MyButtonType> offWhenDisabled{MyButtonType::ZEB, MyButtonType::EVENT,
                                                 MyButtonType::FRIEND};
    std::set<int> values;
    for (const ButtonSkin& skin : buttonSkins()) {
        const int value = static_cast<int>(skin.kind);
        // insert() reports false in second when the value is already present, so a kind listed
        // twice fails here.
        EXPECT_TRUE(values.insert(value).second) << value;
        // Stops the test before the subtraction below, which would wrap around for a name shorter
        // than the suffix.
        ASSERT_TRUE(skin.off.ends_with("_off.png")) << value;
        // Cutting the suffix from "close_btn_off.png" leaves "close_btn", from which
        // "close_btn_on.png" and "close_btn_disable.png" are expected.
        const std::string_view stem =
            skin.off.substr(0, skin.off.size() - std::string_view("_off.png").size());
        EXPECT_EQ(skin.on, std::string(stem) + "_on.png") << value;
        const std::string expectedDisabled =
            offWhenDisabled.contains(skin.kind) ? std::string(skin.off) : std::string(stem) + "_disable.png";
        EXPECT_EQ(skin.disabled, expectedDisabled) << value;
        EXPECT_GT(skin.w, 0) << value;
        EXPECT_GT(skin.h, 0) << value;
    }
    // Adding or removing a button kind means updating this count.
    EXPECT_EQ(values.size(), 54u);
}

TEST(ButtonSkins, KindOutsideTheTableHasNoImages) {
    // The numbering has holes, so a value between two valid kinds can still be unknown: 99 lies
    // just below LOGO_TALPO at 100, and 111 just above CARAVAN_EXPL at 110. The lookup must return
    // an empty optional for them.
    for (int gap : {0, 40, 49, 55, 59, 65, 99, 104, 109, 111}) {
        EXPECT_FALSE(buttonSkin(static_cast<MyButtonType>(gap))) << gap;
    }
}

}  // namespace
}  // namespace libs::enum_
