// The repository's heavy-opening script, played on a headless client against the stand-in server: a fresh
// home made by the town-opening script, the character grown as scripts/frame-trace grows it, then the
// client started again on that home walks the heavy openings. Each mark pair finds the screen it names on
// the stage, so a moved button breaks this test rather than the trace.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "Main.hpp"
#include "platform/input/InputScript.hpp"
#include "standin/HeavyWalkGrowth.hpp"
#include "support/EndToEnd.hpp"
#include "ui/Scenes.hpp"
#include "ui/popup/TradePurchase.hpp"

namespace {

std::vector<platform::ScriptStep> stepsOf(const std::string& name) {
    std::ifstream in(std::string(CLIENT_SOURCE_DIR "/scripts/tour/") + name + ".script");
    std::stringstream text;
    text << in.rdbuf();
    const platform::ScriptParseResult script = platform::parseInputScript(text.str());
    EXPECT_EQ(script.error, "") << name;
    return script.steps;
}

// Plays the script on the running client to its end; the scene on the stage at each mark, by mark.
// `atMark` looks at the stage at each mark as well.
std::map<std::string, std::string> play(testsupport::EndToEnd& e2e, const std::string& name,
                                        const std::function<void(const std::string&)>& atMark = {}) {
    Client& client = e2e.client();
    ui::registerScenes(client);
    Main main(client);
    std::map<std::string, std::string> sceneAt;
    platform::InputScriptPlayer player(e2e.loop(), stepsOf(name), [](const std::string&) {});
    player.setMarker([&](const std::string& mark) {
        sceneAt[mark] = e2e.loop().scenes().currentSceneName();
        if (atMark) atMark(mark);
    });
    player.setKeyboard(&e2e.platform().services.nativeUi);
    player.setHold([&] { return e2e.httpBusy(); });
    e2e.loop().postSystem(platform::SystemEventType::Start);
    main.run();
    EXPECT_TRUE(e2e.runUntil([&] { return player.finished(); }, 300'000)) << name;
    return sceneAt;
}

TEST(HeavyOpeningScript, EveryMarkPairOpensTheScreenItNames) {
    testsupport::EndToEnd e2e;
    play(e2e, "town-opening");
    e2e.killClient([&] {
        e2e.server().withWorld([](standin::World& world) {
            const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
            standin::growForHeavyWalk(world.state, world.data, 1, "Wanderer", {.offers = 10, .now = now});
            return 0;
        });
    });
    std::optional<std::size_t> offersShown;
    const auto sceneAt = play(e2e, "heavy-opening", [&](const std::string& mark) {
        auto* market = dynamic_cast<ui::popup::TradePurchase*>(
            e2e.loop().scenes().scene(ui::popup::TradePurchase::kSceneName));
        if (mark == "trade-shown" && market) offersShown = market->table()->rowCount();
    });

    const std::map<std::string, std::string> shown{{"trade", ui::popup::TradePurchase::kSceneName},
                                                   {"messenger", "ui.popup.FriendTalpoList"},
                                                   {"friends", "ui.popup.FriendList"},
                                                   {"region", "ui.Region"},
                                                   {"battle", "ui.popup.Battle"},
                                                   {"world", "ui.World"}};
    for (const auto& [mark, scene] : shown) {
        SCOPED_TRACE(mark);
        ASSERT_TRUE(sceneAt.contains(mark + "-tap") && sceneAt.contains(mark + "-shown"));
        EXPECT_NE(sceneAt.at(mark + "-tap"), scene) << "not open before its tap";
        EXPECT_EQ(sceneAt.at(mark + "-shown"), scene);
    }
    EXPECT_EQ(offersShown, std::optional<std::size_t>{10}) << "a page of the friends' offers";
    EXPECT_EQ(e2e.loop().scenes().currentSceneName(), "ui.Town") << "the walk ends back in the town";
    const auto won = e2e.server().withWorld([](standin::World& world) {
        return world.state.characterByName(1, "Wanderer")->user.value("Point", 0);
    });
    EXPECT_GT(won, 0) << "the battle was won";
}

}  // namespace
