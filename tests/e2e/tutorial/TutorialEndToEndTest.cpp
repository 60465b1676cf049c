// A new character below level 3 entering its town on the stand-in server is led by the pointer through the
// first line of the tutorial over the real town and HUD; the step with the palace tapped is drawn headless
// into a PNG (into $UI_SCREENSHOT_DIR when set, to be looked at).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "e2e/town/TownWorld.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "support/TempDir.hpp"
#include "ui/Tutorial.hpp"
#include "ui/control/CommUIHost.hpp"

namespace {

using TutorialEndToEnd = towntest::TownWorld;

// The test walks the tutorial with taps on the message box's next button and moves the loop on by
// the tutorial's own durations, checking step id, text and pointer position on the way. Each step
// starts where the one before ended, so their order matters. For the picture, shoot() puts a
// headless SDL renderer into the loop for one draw and then sets the recording renderer again.
void shoot(testsupport::EndToEnd& e2e, const char* name) {
    testsupport::TempDir dir;
    auto renderer = platform::SdlRenderer::headless(e2e.platform().fonts, {960, 640});
    ASSERT_NE(renderer, nullptr);
    e2e.loop().setRenderer(renderer.get());
    e2e.draw();
    const char* outDir = std::getenv("UI_SCREENSHOT_DIR");
    const std::filesystem::path file = (outDir ? std::filesystem::path(outDir) : dir.path()) / name;
    ASSERT_TRUE(platform::saveScreenshot(*renderer, file));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    e2e.loop().setRenderer(&e2e.renderer());
}

TEST_F(TutorialEndToEnd, ANewCharacterIsLedThroughTheFirstStepsOfItsTown) {
    // Hides the fixture's hook recorder of the same name. It is declared before the tutorial,
    // which is built with its arrow, and so is destroyed after it.
    ui::control::CommUIHost hud(client);
    hud.showFrame();
    ui::Tutorial tutorial(client, hud.arrow());
    ui::Town& town = enterTown();
    // The precondition for the tutorial; a record without Lv counts as level 0.
    ASSERT_LT(client.masterData.User.value("Lv", 0), 3);
    int topicList = 0;
    // Binding a counter to the link makes the offer of the topic list visible as a call.
    client.myLink.goTutorialList.bind([&] { ++topicList; });

    tutorial.startAfterCreation();
    // The first step gets past the start delay, the second lets the box come in.
    e2e.loop().advance(ui::Tutorial::kStartDelayMs);
    e2e.loop().advance(ui::Tutorial::kBoxInMs);
    ASSERT_NE(tutorial.msgBox(), nullptr);
    EXPECT_EQ(tutorial.tutoId, 1000);
    EXPECT_EQ(tutorial.msgBox()->text()->text(), "Welcome, my lord! Let us build your town.");
    EXPECT_EQ(town.map()->group()->x(), -1104) << "the town at its default view";
    ASSERT_NE(hud.arrow().group(), nullptr);
    EXPECT_EQ(hud.arrow().group()->x(), 480);
    EXPECT_EQ(hud.arrow().group()->y(), 300);

    tapOn(tutorial.msgBox()->nextButton());
    // The map pans to the palace first; the extra 100 ms is margin.
    e2e.loop().advance(ui::TownMap::kPanMs + 100);
    EXPECT_EQ(tutorial.tutoId, 1001);
    EXPECT_EQ(client.var.selectedBuilding.data.value("id", 0), 1) << "the palace was tapped";
    // The pointer has moved up from 300 to 250.
    EXPECT_EQ(hud.arrow().group()->y(), 250);
    shoot(e2e, "tutorial_palace_step.png");

    tapOn(tutorial.msgBox()->nextButton());
    e2e.loop().advance(ui::Tutorial::kBoxInMs);
    EXPECT_EQ(tutorial.msgBox()->nextButton()->getLabel(), "Complete");
    tapOn(tutorial.msgBox()->nextButton());
    EXPECT_EQ(topicList, 1) << "a created character is offered the topic list";
    e2e.loop().advance(ui::Tutorial::kStartButtonInMs);
    EXPECT_EQ(tutorial.msgBox(), nullptr);
    EXPECT_EQ(hud.arrow().group(), nullptr);
    EXPECT_EQ(tutorial.startBtn()->alpha(), 1);
    EXPECT_TRUE(logOf("Expand").empty()) << "the tutorial's own steps send nothing";
}

}  // namespace
