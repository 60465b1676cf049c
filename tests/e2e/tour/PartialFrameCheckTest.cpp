// The repository's tour scripts played on a fresh headless client against the stand-in server, drawn as the
// running client draws (only what changed) with the painter's check mode on, as every end-to-end test is:
// every partial frame of the splash, the login road, character creation, the town with its animations, the
// shop and the hero roster is drawn again in full, and the pixels must be the same.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Main.hpp"
#include "platform/input/InputScript.hpp"
#include "support/EndToEnd.hpp"
#include "ui/Scenes.hpp"

namespace {

class PartialFrameCheckTest : public testing::TestWithParam<std::string> {};

TEST_P(PartialFrameCheckTest, EveryPartialFrameOfTheTourMatchesAWholeFrame) {
    std::ifstream in(std::string(CLIENT_SOURCE_DIR "/scripts/tour/") + GetParam() + ".script");
    std::stringstream text;
    text << in.rdbuf();
    const platform::ScriptParseResult script = platform::parseInputScript(text.str());
    ASSERT_EQ(script.error, "");
    ASSERT_FALSE(script.steps.empty());

    testsupport::EndToEnd e2e;
    Client& client = e2e.client();
    ui::registerScenes(client);
    Main main(client);
    platform::InputScriptPlayer player(e2e.loop(), script.steps, [](const std::string&) {});
    player.setKeyboard(&e2e.platform().services.nativeUi);
    player.setHold([&] { return e2e.httpBusy(); });

    e2e.loop().postSystem(platform::SystemEventType::Start);
    main.run();
    ASSERT_TRUE(e2e.runUntil([&] { return player.finished(); }, 120'000));

    const auto& frames = e2e.partialFrames();
    EXPECT_GT(frames.partialFrames, 20);
    EXPECT_EQ(frames.checkedFrames, frames.partialFrames);
    EXPECT_EQ(frames.mismatchedFrames, 0);
}

INSTANTIATE_TEST_SUITE_P(Tours, PartialFrameCheckTest,
                         testing::Values("login-road", "hero-roster", "town-opening"));

}  // namespace
