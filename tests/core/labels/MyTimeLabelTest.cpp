/*
 * Checks a label that shows a text with a countdown and runs a callback when it reaches zero. Time
 * passes only when a test advances the manual clock and updates the timers, so nothing here waits.
 * The order of entries in shown tells whether the callback ran before or after the text was read,
 * and the count of active timers tells whether a finished, replaced or freed countdown left one
 * behind.
 */
#include "cls/utils/MyTimeLabel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/time/Clock.hpp"

namespace {

using cls::utils::MyTimeLabel;

struct MyTimeLabelTest : ::testing::Test {
    platform::FontLibrary fonts;
    cls::utils::MyLabel labels{fonts, 960};
    platform::ManualClock clock;
    platform::Timers timers{clock};
    std::vector<std::string> shown;
    int callbacks = 0;

    std::shared_ptr<MyTimeLabel> make(int64_t remain) {
        return MyTimeLabel::create(labels, timers,
                                   {.text = "Left", .remain = remain, .callback = [this](MyTimeLabel& label) {
                                        ++callbacks;
                                        shown.push_back("callback:" + label.text());
                                    }});
    }
    // Lets one second pass and then notes the text. The callback runs inside timers.update(), so
    // its entry comes before the text of the same second. Pass null to let time pass without
    // reading a label.
    void second(const std::shared_ptr<MyTimeLabel>& label) {
        clock.advance(1000);
        timers.update();
        if (label) shown.push_back(label->text());
    }
};

TEST_F(MyTimeLabelTest, TimeTexts) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // Hours appear only from 3600 seconds on and may grow past two digits: 360000 seconds are 100
    // hours. Negative times count as zero.
    for (const Case c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{3599, "59:59"}, Case{3600, "01:00:00"},
                         Case{3661, "01:01:01"}, Case{360000, "100:00:00"}, Case{-5, "00:00"}})
        EXPECT_EQ(MyTimeLabel::timeToText(c.seconds), c.text) << c.seconds;
}

TEST_F(MyTimeLabelTest, CountsDownToZeroAndRunsItsCallbackWithTheLastTick) {
    auto label = make(3);
    EXPECT_EQ(label->text(), "Left  00:03");
    for (int i = 0; i < 3; ++i) second(label);
    // The callback already sees 00:00, so the text is updated before it runs.
    EXPECT_EQ(shown, (std::vector<std::string>{"Left  00:02", "Left  00:01", "callback:Left  00:00",
                                               "Left  00:00"}));
    EXPECT_EQ(callbacks, 1);
    second(label);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(timers.activeCount(), 0u);
}

TEST_F(MyTimeLabelTest, NothingLeftShowsZeroAtOnceWithoutCallback) {
    auto label = make(0);
    EXPECT_EQ(label->text(), "Left  00:00");
    EXPECT_FALSE(label->counting());
    second(label);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(MyTimeLabelTest, RestartingReplacesTheCountAndNoRemainOnlyStopsIt) {
    auto label = make(100);
    second(label);
    label->setTimeLabel({.text = "Next", .remain = 2});
    EXPECT_EQ(label->text(), "Next  00:02");
    second(label);
    second(label);
    EXPECT_EQ(label->text(), "Next  00:00");
    EXPECT_EQ(callbacks, 0);  // the new count has no callback
    // No timer is left, so the first count of 100 seconds was really replaced and does not go on
    // beside the new one.
    EXPECT_EQ(timers.activeCount(), 0u);

    label->setTimeLabel({.text = "Again", .remain = 5});
    // Without a remaining time the count stops and the shown text stays, but txt() already returns
    // the new one.
    label->setTimeLabel({.text = "Stopped"});
    EXPECT_FALSE(label->counting());
    EXPECT_EQ(label->text(), "Again  00:05");
    EXPECT_EQ(label->txt(), "Stopped");
}

TEST_F(MyTimeLabelTest, ACallbackMayRestartItsOwnCount) {
    int rounds = 0;
    auto label = MyTimeLabel::create(labels, timers, {.text = "R", .remain = 1});
    // The function passes itself on, so it captures itself by reference and has to outlive the
    // count. Rounds 1 and 2 start a new second from inside the callback; round 3 does not, so the
    // last two seconds change nothing.
    const std::function<void(MyTimeLabel&)> again = [&](MyTimeLabel& self) {
        if (++rounds < 3) self.setTimeLabel({.text = "R", .remain = 1, .callback = again});
    };
    label->setTimeLabel({.text = "R", .remain = 1, .callback = again});
    for (int i = 0; i < 5; ++i) second(label);
    EXPECT_EQ(rounds, 3);
}

TEST_F(MyTimeLabelTest, ARemovedLabelStopsCounting) {
    auto kept = make(5);
    auto parent = platform::Group::create();
    parent->insert(kept);
    kept->removeSelf();
    second(nullptr);
    EXPECT_FALSE(kept->counting());

    auto dropped = make(5);
    dropped.reset();  // freed with its count
    EXPECT_EQ(timers.activeCount(), 0u);
    // Six seconds are more than the five of either label, so a count that was still running would
    // have called back by now.
    for (int i = 0; i < 6; ++i) second(nullptr);
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
