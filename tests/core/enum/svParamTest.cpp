/*
 * Checks the scroll friction chosen by platform name and the tick sound played while scrolling.
 * The fixture feeds listener() with "moved" events and collects the effect numbers it plays in
 * played, so a test sees on which event a sound came and whether the count began again.
 */
#include "libs/enum/svParam.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace libs::enum_ {
namespace {

TEST(svParam, FrictionIsLowerOnAndroid) {
    EXPECT_DOUBLE_EQ(svParam::friction("Android"), 0.35);
    EXPECT_DOUBLE_EQ(svParam::friction("iPhone OS"), 0.935);
    EXPECT_DOUBLE_EQ(svParam::friction("Win"), 0.935);
    EXPECT_DOUBLE_EQ(svParam::friction(""), 0.935);
}

class ScrollSoundTest : public ::testing::Test {
  protected:
    void scroll(int events) {
        for (int i = 0; i < events; ++i) EXPECT_TRUE(params.listener("moved"));
    }

    std::vector<int> played;
    svParam params{[this](int effect) { played.push_back(effect); }};
};

TEST_F(ScrollSoundTest, EverySeventhScrollEventTicks) {
    scroll(6);
    EXPECT_TRUE(played.empty());
    scroll(1);
    EXPECT_EQ(played, std::vector<int>{53});
    EXPECT_EQ(params.scrollDelay(), 0);
    scroll(7);
    EXPECT_EQ(played, (std::vector<int>{53, 53}));
}

TEST_F(ScrollSoundTest, PressRestartsTheCount) {
    scroll(6);
    EXPECT_FALSE(params.listener("press"));
    EXPECT_EQ(params.scrollDelay(), 0);
    // Six events came before the press and six come after it. Had the press not cleared the count,
    // the first of these would be the seventh and would play a sound.
    scroll(6);
    EXPECT_TRUE(played.empty());
    scroll(1);
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(ScrollSoundTest, EventWithoutPhaseCounts) {
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(params.listener(""));
    EXPECT_EQ(played.size(), 1u);
}

}  // namespace
}  // namespace libs::enum_
