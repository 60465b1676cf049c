// A picture of a released level-up dialog over a screen, to be looked at.
#include <gtest/gtest.h>

#include "platform/display/Shapes.hpp"
#include "support/RecordFrame.hpp"
#include "support/TestClient.hpp"
#include "ui/control/BasePopup.hpp"
#include "ui/dialogs/DialogHarness.hpp"
#include "ui/dialogs/Shoot.hpp"

namespace {

TEST(DialogScreenshot, AQueuedLevelUpDialogReleasedOverAScreen) {
    testsupport::TestClient t;
    // The harness refers to the client and platform inside t, so it is declared after t and
    // destroyed before it.
    dialogtest::DialogHarness h{t.client(), t.platform()};
    auto ground = platform::Shape::rect(0, 0, 960, 640);
    ground->setFillColor(platform::Color::rgb255(70, 110, 60));
    t.loop().stage().root().insert(ground);
    auto screen =
        ui::control::BasePopup::create(h.controls, *libs::enum_::PopupType::make("INFORMATION"), [] {});
    t.loop().stage().root().insert(screen);

    t.client().hooks.townExists = [] { return true; };
    // The level has to rise from a known one, so 6 is set first and then 7. The dialog this raises
    // waits until allPop() releases it.
    t.client().masterData.update({{"Lv", 6}, {"LvMax", 20}});
    t.client().masterData.update({{"Lv", 7}, {"LvMax", 20}});
    h.alert.allPop();
    h.loop().advance(200);
    ASSERT_NE(h.top(), nullptr);
    dialogtest::shoot(t.platform().fonts, t.loop().stage().root(), "levelup.png");

    // The picture is not compared with anything; the texts are checked in a recorded frame of the
    // same stage.
    const auto drawn = testsupport::recordFrame(t.loop().stage().root());
    EXPECT_TRUE(drawn->findText("Your town reached level 7!"));
    EXPECT_TRUE(drawn->findText("Your settlement is now a Town."));
}

}  // namespace
