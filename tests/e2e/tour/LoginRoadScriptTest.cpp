// The repository's road script, played on a fresh headless client against the stand-in server: from the
// splash through the account login and character creation to the town and its HUD buttons, writing a
// screenshot per screen into a folder of the run's own (road/ under $UI_SCREENSHOT_DIR when set, to be looked
// at).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Main.hpp"
#include "platform/input/InputScript.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "support/EndToEnd.hpp"
#include "support/TempDir.hpp"
#include "ui/Scenes.hpp"

namespace {

// Parses the script, then lets a player drive the client's loop while a headless renderer turns
// each shot the script asks for into a PNG. The shot callback also notes the current scene, and a
// wrapped alert hook notes each alert text. After the run the checks compare these records with
// the road expected, and ask the server's world whether the character was really made.
constexpr const char* kRoadScript = CLIENT_SOURCE_DIR "/scripts/tour/login-road.script";

std::string readScript() {
    std::ifstream in(kRoadScript);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LoginRoadScript, WalksAFreshHomeThroughLoginAndCharacterCreationToTheTown) {
    const platform::ScriptParseResult script = platform::parseInputScript(readScript());
    ASSERT_EQ(script.error, "");
    // A file that could not be opened reads as empty text, so the steps are checked too, not the
    // parse error alone.
    ASSERT_FALSE(script.steps.empty()) << kRoadScript;

    testsupport::EndToEnd e2e;
    Client& client = e2e.client();
    ui::registerScenes(client);
    Main main(client);
    auto renderer = platform::SdlRenderer::headless(e2e.platform().fonts, {960, 640});
    ASSERT_NE(renderer, nullptr);
    const testsupport::TempDir scratch;
    const char* outside = std::getenv("UI_SCREENSHOT_DIR");
    // With the variable set to /tmp/out the shots land in /tmp/out/road; unset, they go to the
    // scratch folder, which has to outlive the existence checks at the end.
    const std::filesystem::path shotsDir = outside ? std::filesystem::path(outside) / "road" : scratch.path();
    std::filesystem::create_directories(shotsDir);
    std::vector<std::string> shots;
    std::map<std::string, std::string> sceneAt;
    platform::InputScriptPlayer player(e2e.loop(), script.steps, [&](const std::string& name) {
        const auto& root = e2e.loop().stage().root();
        renderer->beginFrame();
        root.draw(*renderer, {root.localTransform(), 1});
        renderer->endFrame();
        EXPECT_TRUE(platform::saveScreenshot(*renderer, shotsDir / (name + ".png"))) << name;
        shots.push_back(name);
        sceneAt[name] = e2e.loop().scenes().currentSceneName();
    });
    player.setKeyboard(&e2e.platform().services.nativeUi);
    player.setHold([&] { return e2e.httpBusy(); });
    std::vector<std::string> alerts;
    // The capture copies the present hook before the assignment replaces it, so the wrapper calls
    // the earlier hook and not itself. Passing the text and onClose on keeps the alert working for
    // the script, which still has to get past it.
    client.hooks.alert = [&, shown = client.hooks.alert](const std::string& text,
                                                         std::function<void()> onClose) {
        alerts.push_back(text);
        shown(text, std::move(onClose));
    };

    e2e.loop().postSystem(platform::SystemEventType::Start);
    main.run();
    ASSERT_TRUE(e2e.runUntil([&] { return player.finished(); }, 120'000));

    // Counts shots in the order taken, not distinct names: a name shot twice adds two here but
    // keeps only its last scene in sceneAt.
    EXPECT_EQ(shots.size(), 15u);
    EXPECT_EQ(sceneAt["03-login"], "ui.Login");
    EXPECT_EQ(sceneAt["07-character-creation"], "ui.CreateAccount");
    EXPECT_EQ(sceneAt["12-town"], "ui.Town");
    EXPECT_EQ(sceneAt["13-shop"], "ui.popup.Shop");
    EXPECT_EQ(sceneAt["15-town-again"], "ui.Town");
    EXPECT_EQ(client.platformInfo.requestType, std::optional<int>{1}) << "the platform button took its tap";
    EXPECT_EQ(e2e.loop().scenes().currentSceneName(), "ui.Town");
    const bool created = e2e.server().withWorld(
        [](standin::World& world) { return world.state.characterByName(1, "Wanderer") != nullptr; });
    EXPECT_TRUE(created);
    EXPECT_EQ(alerts.size(), 1u);  // the refused name
    for (const auto& name : shots) EXPECT_TRUE(std::filesystem::exists(shotsDir / (name + ".png"))) << name;
}

}  // namespace
