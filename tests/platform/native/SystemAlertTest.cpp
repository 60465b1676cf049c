/*
 * Tests the alert panels and the activity indicator that cover the stage. A tap or a dismissal
 * closes an alert, but its listener runs later from the loop, so a frame has to run before the
 * events are read. Shapes as large as the stage lie below to show whether a touch gets through.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/display/Shapes.hpp"
#include "platform/native/NativeUiFixture.hpp"

namespace platform {
namespace {

class SystemAlertTest : public testing::NativeUiFixture {
  protected:
    AlertId show(std::vector<std::string> buttons) {
        return ui.showAlert({"Game", "Buy 100 gems for 1,100?", std::move(buttons),
                             [this](const AlertEvent& e) { events.push_back(e); }});
    }
    std::vector<AlertEvent> events;
};

TEST_F(SystemAlertTest, TappingAButtonClosesTheAlertAndReportsItsIndexOnTheLoop) {
    bool belowTapped = false;
    auto below = Shape::rect(0, 0, 960, 640);
    below->addTapListener([&](const TapEvent&) { return belowTapped = true; });
    loop.stage().root().insert(below);
    const AlertId id = show({"Yes", "NO"});
    loop.runFrame();
    ASSERT_EQ(ui.alerts().size(), 1u);
    const auto alert = ui.alerts()[0];
    EXPECT_NE(drawn().findText("Buy 100 gems"), nullptr);
    EXPECT_NE(drawn().findText("NO"), nullptr);

    tap(5, 5);  // outside the panel: swallowed by the dimmed screen
    EXPECT_FALSE(belowTapped);
    EXPECT_TRUE(events.empty());

    tapCentreOf(alert->buttonBox(1));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].action, AlertEvent::Action::Clicked);
    // Indexes count from 0, so "NO" in {"Yes", "NO"} is 1.
    EXPECT_EQ(events[0].index, 1);
    EXPECT_TRUE(ui.alerts().empty());
    EXPECT_FALSE(ui.tapAlertButton(id, 0)) << "an alert answers once";
    tap(5, 5);
    EXPECT_TRUE(belowTapped);
}

TEST_F(SystemAlertTest, DismissingReportsCancelledAndAnAlertWithoutButtonsGetsOk) {
    const AlertId first = show({});
    const AlertId second = show({"OK"});
    ASSERT_EQ(ui.alerts().size(), 2u);
    EXPECT_EQ(ui.alerts()[0]->buttons(), std::vector<std::string>{"OK"});
    // The second alert has one button, so index 1 is out of range. The call is refused and the
    // alert stays open, which lets the later tap on index 0 succeed.
    EXPECT_FALSE(ui.tapAlertButton(second, 1));
    ui.dismissAlert(first);
    EXPECT_TRUE(events.empty()) << "the listener hears it at the next safe point";
    loop.runFrame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].action, AlertEvent::Action::Cancelled);
    // No button was chosen, and -1 cannot be mistaken for a real index.
    EXPECT_EQ(events[0].index, -1);
    EXPECT_TRUE(ui.tapAlertButton(second, 0));
    loop.runFrame();
    EXPECT_EQ(events.back().index, 0);
}

TEST_F(SystemAlertTest, TheActivityIndicatorBlocksTouchesWhileShown) {
    int taps = 0;
    auto below = Shape::rect(0, 0, 960, 640);
    below->addTapListener([&](const TapEvent&) { return ++taps > 0; });
    loop.stage().root().insert(below);
    ui.setActivityIndicator(true);
    // Shown twice but hidden once below: the calls are not counted, and a single false removes the
    // indicator.
    ui.setActivityIndicator(true);
    EXPECT_TRUE(ui.activityIndicatorShown());
    tap(480, 320);
    EXPECT_EQ(taps, 0);
    ui.setActivityIndicator(false);
    tap(480, 320);
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace platform
