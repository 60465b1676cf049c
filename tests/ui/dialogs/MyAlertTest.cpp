/*
 * Drives the alert dialogs through a headless client: their layout, fade, taps, queue, and the
 * ready-made questions built on them. Dialogs made by create, or through the client's hooks, stand
 * at once, while pushed entries wait for a release. Time moves only when a test advances the loop,
 * so a dialog that was tapped is still fading until 200 ms have been run. Error boxes are popups
 * of another type and are looked up on the stage directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "libs/enum/BuildingType.hpp"
#include "platform/display/Shapes.hpp"
#include "support/TestClient.hpp"
#include "ui/control/BasePopup.hpp"
#include "ui/dialogs/DialogHarness.hpp"

namespace {

namespace EffectType = libs::enum_::EffectType;
using ui::control::AlertContent;
using ui::control::AlertDialog;

// As a vector, all four numbers are compared in one expectation and printed together when they
// differ, in the order x, y, width, height.
std::vector<double> box(const platform::Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

struct MyAlertTest : ::testing::Test {
    testsupport::TestClient t;
    dialogtest::DialogHarness h{t.client(), t.platform()};

    // Content of an exact size, so the frame around it can be worked out in whole numbers without
    // depending on how a font measures text.
    static std::shared_ptr<AlertContent> block(double width, double height) {
        auto content = AlertContent::create();
        content->insert(platform::Shape::rect(0, 0, width, height));
        return content;
    }
    std::shared_ptr<AlertContent> text(const std::string& words) { return h.alert.label(words); }
};

TEST_F(MyAlertTest, ContentFourHundredBySixtyGivesACentredFrameWithOneOrTwoButtons) {
    auto one = h.alert.create(block(400, 60));
    // The stage is 960 by 640 and the frame's centre is 256 + 448 / 2 = 480 and 231 + 178 / 2 =
    // 320. The slot is the content plus 20 each way, 420 by 80, set in by 14 from the frame.
    // Downwards that makes 14 + 80 + 14 + 56 + 14 = 178, where 56 is the button's height.
    EXPECT_EQ(box(one->frame()), (std::vector<double>{256, 231, 448, 178}));
    EXPECT_EQ(box(one->slot().contentBounds()), (std::vector<double>{270, 245, 420, 80}));
    ASSERT_NE(one->btn(1), nullptr);
    EXPECT_EQ(one->btn(2), nullptr);
    EXPECT_EQ(box(one->btn(1)->contentBounds()), (std::vector<double>{480 - 83, 409 - 14 - 56, 166, 56}));

    auto two = h.alert.create(block(400, 60), {"Yes", "No"});
    const platform::Rect first = two->btn(1)->contentBounds(), second = two->btn(2)->contentBounds();
    // The pair is centred as a whole, with a gap of 10, rather than each button having a fixed
    // place.
    EXPECT_EQ(second.x - first.right(), 10);
    EXPECT_EQ((first.x + second.right()) / 2, 480);
    EXPECT_EQ(first.bottom(), 409 - 14);
}

TEST_F(MyAlertTest, FadesInWithTheOpenSoundAndTheTappedIndexReachesTheCallbackOnce) {
    std::vector<int> indices;
    auto dialog =
        h.alert.create(text("Which?"), {"First", "Second"}, [&](int index) { indices.push_back(index); });
    // The dialog starts fully transparent and needs the loop to run; the opening sound does not
    // wait for the fade.
    EXPECT_EQ(dialog->alpha(), 0);
    EXPECT_EQ(h.played(), std::vector<int>{EffectType::C_OPEN});
    h.loop().advance(200);
    EXPECT_EQ(dialog->alpha(), 1);

    h.press(2);
    // The dialog still stands here, so only its own record of having answered keeps index 1 from
    // the callback.
    h.tapCentre(*dialog->btn(1));  // during the fade: the dialog has already answered
    EXPECT_EQ(indices, std::vector<int>{2});
    EXPECT_TRUE(dialog->isClosing());
    const auto clicks = h.played();  // the buttons' own click sounds; the close sound comes after the fade
    EXPECT_EQ(std::count(clicks.begin(), clicks.end(), EffectType::C_CLOSE), 0);
    h.loop().advance(200);
    EXPECT_TRUE(dialog->isRemoved());
    EXPECT_EQ(h.played(), std::vector<int>{EffectType::C_CLOSE});
}

TEST_F(MyAlertTest, ADialogWithoutCurtainLetsTapsThroughAroundItsFrameButNotThroughIt) {
    int behind = 0;
    auto screen = platform::Shape::rect(0, 0, 960, 640);
    screen->addTapListener([&](const platform::TapEvent&) {
        ++behind;
        return true;
    });
    // Inserted before the dialogs, so it lies beneath them and counts the taps they let through.
    t.loop().stage().root().insert(screen);

    // The last argument turns the curtain off; the dialog further down takes the default and has
    // one.
    auto open = h.alert.create(block(400, 60), {}, {}, false);
    h.loop().advance(200);
    h.tap(50, 50);
    EXPECT_EQ(behind, 1);
    // The frame covers x 256 to 704 and y 231 to 409, so this point is inside it, while the button
    // begins at x 397 and y 339. The earlier tap at 50, 50 is outside the frame.
    h.tap(300, 250);  // on the frame, beside the button
    EXPECT_EQ(behind, 1);
    open->close();
    h.loop().advance(200);

    h.alert.create(block(400, 60));
    h.loop().advance(200);
    // The same point that got through before is now held by the curtain, so the count stays at 1.
    h.tap(50, 50);
    EXPECT_EQ(behind, 1);
}

TEST_F(MyAlertTest, TheDialogHookOfTheLowerLayersShowsADialogThatReportsTheIndex) {
    int tapped = 0;
    t.client().hooks.dialog(text("Sure?"), {"Yes", "No"}, [&](int index) { tapped = index; });
    ASSERT_NE(h.top(), nullptr);
    h.press(2);
    EXPECT_EQ(tapped, 2);
}

TEST_F(MyAlertTest, NoContentOrThreeCaptionsAreProgrammingErrors) {
    // The message is part of what is checked, so the exception is caught by hand. FAIL leaves the
    // test when create does not throw.
    try {
        h.alert.create(nullptr);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Value is nil");
    }
    try {
        h.alert.create(block(10, 10), {"a", "b", "c"});
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "You can use 2 buttons.");
    }
}

TEST_F(MyAlertTest, ThreeQueuedDialogsReleasedAtOnceShowOneAtATime) {
    // With nothing queued, both releases answer true; a release that takes an entry answers false,
    // as below.
    EXPECT_TRUE(h.alert.pop());
    EXPECT_TRUE(h.alert.allPop());
    for (const char* words : {"one", "two", "three"}) h.alert.push(text(words));
    EXPECT_TRUE(h.dialogs().empty());

    EXPECT_FALSE(h.alert.allPop());
    ASSERT_EQ(h.dialogs().size(), 1u);
    EXPECT_EQ(dialogtest::DialogHarness::textOf(*h.top()).find("one") != std::string::npos, true);
    EXPECT_EQ(h.alert.queued(), 2u);
    h.press(1);  // a plain queued dialog leaves the rest for the next release
    h.loop().advance(200);
    EXPECT_TRUE(h.dialogs().empty());

    // Two releases without a confirmation between them stack two dialogs, the later one on top.
    h.alert.allPop();
    h.alert.allPop();
    ASSERT_EQ(h.dialogs().size(), 2u);
    EXPECT_NE(dialogtest::DialogHarness::textOf(*h.top()).find("three"), std::string::npos);
    EXPECT_TRUE(h.alert.allPop());
}

TEST_F(MyAlertTest, AQuickEntryIsConsumedByAReleaseWithoutADialog) {
    int opened = 0;
    // A quick entry needs no content, though create refuses null: the release runs the function
    // given as fifth argument instead of building a dialog. The entry still uses up that release,
    // so the notice behind it stays queued.
    h.alert.push(
        nullptr, {}, {}, true, [&] { ++opened; }, true);
    h.alert.push(text("next"));
    EXPECT_FALSE(h.alert.allPop());
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(h.dialogs().empty());
    EXPECT_EQ(h.alert.queued(), 1u);
}

// The price of a gateway reset is the row of the whole coin list at the action's place (gateway 51,
// hardcore gateway 52).
TEST_F(MyAlertTest, GatewayResetsAskTheirPriceFromTheCoinList) {
    int confirmed = 0;
    h.alert.doGatewayReset([&] { ++confirmed; });
    h.loop().advance(200);
    ASSERT_NE(h.top(), nullptr);
    EXPECT_THAT(dialogtest::DialogHarness::textOf(*h.top()),
                ::testing::HasSubstr("Enter the gateway again for 20 magic gems?"));
    h.press(1);
    // Asked while the first dialog is still fading; the 200 ms that follow remove that one and let
    // the new one finish opening.
    h.alert.doHardcoreGatewayReset([&] { ++confirmed; });
    h.loop().advance(200);
    ASSERT_NE(h.top(), nullptr);
    EXPECT_THAT(dialogtest::DialogHarness::textOf(*h.top()),
                ::testing::HasSubstr("Enter the hardcore gateway again for 30 magic gems?"));
    h.press(1);
    EXPECT_EQ(confirmed, 2);
}

TEST_F(MyAlertTest, TheProductionResetCountsTheResetsUsedAndAMissingCounterAsNone) {
    const nlohmann::json used2 = nlohmann::json::parse(R"([{},{},{},{},{"Count":2}])");
    const nlohmann::json used3 = nlohmann::json::parse(R"([{},{},{},{},{"Count":3}])");
    const nlohmann::json noCount = nlohmann::json::parse(R"([{},{},{},{},{}])");
    // The count is read from the fifth entry of the list, and three resets are allowed: a Count of
    // 2 leaves 3 - 2 = 1. A value that is no list, an empty list and an entry without a Count all
    // mean none used. At 3 used, the dialog still opens to show 0 / 3 but cannot be confirmed.
    struct Case {
        nlohmann::json countAct;
        const char* shown;
        bool confirmable;
    };
    for (const Case& c :
         {Case{0, "Resets left today: 3 / 3", true}, Case{nlohmann::json::array(), "3 / 3", true},
          Case{noCount, "3 / 3", true}, Case{used2, "1 / 3", true}, Case{used3, "0 / 3", false}}) {
        SCOPED_TRACE(c.countAct.dump());
        t.client().masterData.update({{"CountAct", c.countAct}});
        h.alert.doProduceReset(libs::enum_::BuildingType::TradingPost, [] {});
        h.loop().advance(200);
        ASSERT_NE(h.top(), nullptr);
        EXPECT_THAT(dialogtest::DialogHarness::textOf(*h.top()), ::testing::HasSubstr(c.shown));
        EXPECT_EQ(h.top()->btn(1)->getDisabled(), !c.confirmable);
        // Cancelling and running the fade clears the stage, so the next row's top() is its own
        // dialog.
        h.press(2);
        h.loop().advance(200);
    }
}

TEST_F(MyAlertTest, TheSecondDeletionDialogStandsHigherAndIgnoresConfirmForThreeSeconds) {
    int deleted = 0;
    h.alert.doSecession([&] { ++deleted; });
    h.loop().advance(200);
    h.press(1);
    AlertDialog* second = h.top();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->y(), -180);
    h.loop().advance(200);
    // The wait counts from the opening of the second dialog: this tap comes at 200 ms, the next at
    // 200 + 2799 = 2999 ms, and the accepted one at 3000 ms. An ignored tap neither closes the
    // dialog nor restarts the wait.
    h.press(1);
    h.loop().advance(2799);
    h.press(1);
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(h.top(), second);
    h.loop().advance(1);
    h.press(1);
    EXPECT_EQ(deleted, 1);
}

TEST_F(MyAlertTest, ABackKeyWhileTheExitDialogStandsOpensNothingAndConfirmEndsTheProcess) {
    int planned = 0;
    t.client().hooks.pushAlertSetting = [&] { ++planned; };
    t.client().hooks.doExit();
    t.client().hooks.doExit();
    EXPECT_EQ(h.dialogs().size(), 1u);
    // The harness counts exits in place of ending the process, so the test can go on and see that,
    // once this dialog has closed, a new request opens one again.
    h.press(1);
    EXPECT_EQ(planned, 1);
    EXPECT_EQ(h.exits, 1);
    h.loop().advance(200);
    t.client().hooks.doExit();
    EXPECT_EQ(h.dialogs().size(), 1u);
}

TEST_F(MyAlertTest, ErrorBoxesStackAndEachClosesAloneRunningItsFunctionOnce) {
    std::vector<std::string> closed;
    t.client().hooks.alert("first", [&] { closed.push_back("first"); });
    t.client().hooks.alert("second", [&] { closed.push_back("second"); });
    EXPECT_EQ(h.played(), (std::vector<int>{EffectType::C_ERROR, EffectType::C_ERROR}));
    std::vector<std::shared_ptr<ui::control::BasePopup>> boxes;  // kept alive past their removal
    // The children are in insertion order, so boxes[1] is the later box, lying over the first.
    for (const auto& child : t.loop().stage().root().children())
        if (auto frame = std::dynamic_pointer_cast<ui::control::BasePopup>(child)) boxes.push_back(frame);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(dialogtest::DialogHarness::textOf(*boxes[1]).find("second"), std::string::npos);

    // The box gives no index for its buttons, so the confirm button is recognised by its green
    // kind.
    ui::control::MyButton* confirm = nullptr;
    for (const auto& child : boxes[1]->children())
        if (auto* button = dynamic_cast<ui::control::MyButton*>(child.get());
            button && button->kind() == ui::control::MyButtonType::GREEN_NORMAL)
            confirm = button;
    ASSERT_NE(confirm, nullptr);
    h.tapCentre(*confirm);
    // No time has been run since the tap: these boxes go at once, without the fade of the other
    // dialogs.
    EXPECT_TRUE(boxes[1]->isRemoved());
    EXPECT_FALSE(boxes[0]->isRemoved());
    // The close button has to run the box's function just as confirming does.
    h.tapCentre(*boxes[0]->closeButton());
    EXPECT_TRUE(boxes[0]->isRemoved());
    EXPECT_EQ(closed, (std::vector<std::string>{"second", "first"}));
}

}  // namespace
