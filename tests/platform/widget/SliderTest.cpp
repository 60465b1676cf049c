/*
 * Touches a Slider through the event loop and checks its whole-number value from 0 to 100, the
 * events it sends and the images it draws. The value is the touch's place along the track, held
 * within the ends, and a touch that begins on the track belongs to the slider until it is lifted.
 * Setting the value from code moves the handle and the fill but sends no event.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/render/ImageLibrary.hpp"
#include "platform/widget/Slider.hpp"
#include "platform/widget/WidgetFixture.hpp"

namespace platform {
namespace {

// A slider whose track is 287 x 33 at (94, 365), as the exchange screens size it.
struct SliderTest : test::WidgetFixture {
    ImageLibrary images{{"/nonexistent/slider-tests", "", ""}};
    SliderTheme theme{.background = "res/image/ui/common/slider_bg.png",
                      .fill = "res/image/ui/ingame/ingame_gage_green.png",
                      .handle = "res/image/ui/common/conveyance_pointer.png"};
    std::vector<SliderEvent> events;
    std::shared_ptr<Slider> slider = loop.stage().root().add(Slider::create(
        images, loop.stage(), theme,
        {.left = 94, .top = 365, .width = 287, .height = 33, .listener = [this](const SliderEvent& e) {
             events.push_back(e);
         }}));

    // Stage x of a fraction of the track: 0.25 gives 94 + 71.75 = 165.75.
    double trackX(double fraction) const { return 94 + 287 * fraction; }
};

TEST_F(SliderTest, ADragSetsTheValueAndTellsTheListenerEveryPhase) {
    touch(TouchPhase::Began, trackX(0.5), 380);
    touch(TouchPhase::Moved, trackX(0.25), 500);  // the slider keeps its touch off the track
    // 10 lies left of the track and 900 right of its end at 381, so these two moves give 0 and
    // 100.
    touch(TouchPhase::Moved, 10, 380);
    touch(TouchPhase::Moved, 900, 380);
    touch(TouchPhase::Ended, trackX(0.7), 380);
    ASSERT_EQ(events.size(), 5u);
    const std::vector<std::pair<std::string, int>> expected{
        {"began", 50}, {"moved", 25}, {"moved", 0}, {"moved", 100}, {"ended", 70}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].phase, expected[i].first) << i;
        EXPECT_EQ(events[i].value, expected[i].second) << i;
        EXPECT_EQ(events[i].target.lock(), slider);
    }
    EXPECT_EQ(slider->value(), 70);
}

TEST_F(SliderTest, ATouchThatBeganElsewhereDoesNotMoveIt) {
    // Outside the track, which spans 94 to 381 across and 365 to 398 down. Moving onto it later
    // must not start a drag.
    touch(TouchPhase::Began, 500, 100);
    touch(TouchPhase::Moved, trackX(0.5), 380);
    touch(TouchPhase::Ended, trackX(0.5), 380);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(slider->value(), 0);
}

TEST_F(SliderTest, TheListenerMaySendTheHandleBack) {
    slider->setListener([this](const SliderEvent& e) {
        events.push_back(e);
        // Setting the value calls no listener, so this does not recurse. The event keeps the 50 it
        // was sent with, and the slider must not write that back once the listener returns.
        e.target.lock()->setValue(0);
    });
    touch(TouchPhase::Began, trackX(0.5), 380);
    EXPECT_EQ(events.back().value, 50);
    EXPECT_EQ(slider->value(), 0);
}

TEST_F(SliderTest, SettingTheValueRoundsKeepsItInRangeAndCallsNoListener) {
    // NaN compares false with both ends of the range, so it needs care of its own to end up as 0.
    const std::vector<std::pair<double, int>> cases{
        {33.4, 33}, {66.6, 67}, {150, 100}, {-5, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& [set, expected] : cases) {
        slider->setValue(set);
        EXPECT_EQ(slider->value(), expected) << set;
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(SliderTest, TheHandleAndFillFollowTheValue) {
    slider->setValue(50);
    const auto& records = drawn();
    const DrawRecord* track = renderer.findImage(theme.background);
    const DrawRecord* fill = renderer.findImage(theme.fill);
    const DrawRecord* handle = renderer.findImage(theme.handle);
    ASSERT_TRUE(track && fill && handle);
    EXPECT_EQ(records.size(), 3u);  // the hit area draws nothing
    EXPECT_EQ(track->dest.x, 94);
    EXPECT_EQ(track->dest.width, 287);
    EXPECT_EQ(track->dest.height, 33);
    EXPECT_EQ(fill->dest.x, 94);
    // Half of 287, not rounded to a whole pixel.
    EXPECT_EQ(fill->dest.width, 143.5);
    EXPECT_EQ(handle->dest.x + handle->dest.width / 2, trackX(0.5));
    EXPECT_EQ(handle->dest.y + handle->dest.height / 2, 365 + 33.0 / 2);
    EXPECT_EQ(handle->dest.width, 28);
    EXPECT_EQ(handle->dest.height, 41);

    slider->setValue(0);
    drawn();
    // Looked up again after the second draw, since fill was found among the records of the first.
    EXPECT_EQ(renderer.findImage(theme.fill)->dest.width, theme.fillWidth);  // never narrower
}

}  // namespace
}  // namespace platform
