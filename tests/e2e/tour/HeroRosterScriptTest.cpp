// The repository's hero roster script, played on a fresh headless client against the stand-in server: the
// login road to the town, then the HUD's hero button opens the roster from the town.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Main.hpp"
#include "platform/input/InputScript.hpp"
#include "support/EndToEnd.hpp"
#include "ui/Scenes.hpp"
#include "ui/popup/HerosList.hpp"

namespace {

// Feeds the parsed script to a player on the client's loop and runs that loop until the player
// finishes. The player's shot callback draws nothing; it files the current scene under each shot's
// name, and the closing checks read that map, the remembered popup origin and the roster object
// itself.
constexpr const char* kScript = CLIENT_SOURCE_DIR "/scripts/tour/hero-roster.script";

TEST(HeroRosterScript, TheHudsHeroButtonOpensTheRosterFromTheTown) {
    std::ifstream in(kScript);
    std::stringstream text;
    text << in.rdbuf();
    const platform::ScriptParseResult script = platform::parseInputScript(text.str());
    ASSERT_EQ(script.error, "");

    testsupport::EndToEnd e2e;
    Client& client = e2e.client();
    ui::registerScenes(client);
    Main main(client);
    std::map<std::string, std::string> sceneAt;
    platform::InputScriptPlayer player(e2e.loop(), script.steps, [&](const std::string& name) {
        sceneAt[name] = e2e.loop().scenes().currentSceneName();
    });
    player.setKeyboard(&e2e.platform().services.nativeUi);
    // Ties the script's pace to the network, so that a step need not land while a reply is still
    // due.
    player.setHold([&] { return e2e.httpBusy(); });

    e2e.loop().postSystem(platform::SystemEventType::Start);
    main.run();
    ASSERT_TRUE(e2e.runUntil([&] { return player.finished(); }, 120'000));

    // Indexing a name the script never shot yields an empty string, so a missing shot fails here
    // as a wrong scene.
    EXPECT_EQ(sceneAt["01-town"], "ui.Town");
    EXPECT_EQ(sceneAt["02-hero-roster"], ui::popup::HerosList::kSceneName);
    EXPECT_EQ(client.var.selectedMilPopup.popupList, ui::var::ORIGIN_TOWN);
    auto* roster =
        dynamic_cast<ui::popup::HerosList*>(e2e.loop().scenes().scene(ui::popup::HerosList::kSceneName));
    ASSERT_NE(roster, nullptr);
    EXPECT_TRUE(roster->dismissalButton()->isVisible());
    EXPECT_FALSE(roster->participationButton()->isVisible());
    EXPECT_EQ(roster->carousel()->count(), 1) << "the starter hero";
}

}  // namespace
