// Every registered scene opens, shows and leaves: with a minimal user record and with a broken one.
#include <gtest/gtest.h>

#include <set>

#include "libs/utils/myLink.hpp"
#include "support/TestClient.hpp"
#include "ui/Scenes.hpp"

namespace {

using nlohmann::json;

// Navigation entries whose scene is not built yet: their go-function stays where it is. An entry is taken
// off this list the day its scene is registered.
const std::set<std::string>& notBuiltYet() {
    // Built on the first call and shared afterwards, so it does not depend on the order in which
    // static objects are set up.
    static const std::set<std::string> paths = {
        "ui.popup.TradeCondition",
    };
    return paths;
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct RecordCase {
    const char* name;
    json user;
};

class EveryScreenTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(EveryScreenTest, EveryRegisteredSceneEntersIsShownAndLeaves) {
    testsupport::TestClient t;
    Client& client = t.client();
    ui::registerScenes(client);
    // The record is in place before the first scene opens, so each scene reads it while entering.
    client.masterData.update(GetParam().user);
    platform::SceneManager& scenes = t.loop().scenes();
    const std::vector<std::string> names = scenes.registeredNames();
    // With no names the loop below would check nothing and the test would pass.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // A failed ASSERT_TRUE returns from the whole test, so the scenes after it are not tried.
        // An exception is only recorded, and the loop goes on to the next checks. The 500 ms are
        // there for the scene change to finish, which isChanging then confirms.
        EXPECT_NO_THROW({
            ASSERT_TRUE(scenes.gotoScene(name));
            t.loop().advance(500);
        });
        EXPECT_EQ(scenes.currentSceneName(), name);
        EXPECT_FALSE(scenes.isChanging());
    }
    // The last one leaves as well.
    EXPECT_NO_THROW({
        ASSERT_TRUE(scenes.gotoScene(names.front()));
        t.loop().advance(500);
    });
    EXPECT_EQ(scenes.currentSceneName(), names.front());
}

// The broken record puts wrong types and out-of-range values, such as a text id, race 9 and level
// -3, where the minimal one has usable values or nothing.
INSTANTIATE_TEST_SUITE_P(
    Records, EveryScreenTest,
    ::testing::Values(RecordCase{"Minimal", json{{"Id", 1}, {"Name", "Ann"}, {"RaceId", 0}, {"Lv", 1}}},
                      RecordCase{"Broken", json{{"Id", "one"},
                                                {"RaceId", 9},
                                                {"Lv", -3},
                                                {"Res", json::array()},
                                                {"Buildings", "none"},
                                                {"CoolTimeAct", 5}}}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

TEST(EveryScreen, EveryNavigationEntryIsRegisteredOrListedAsNotBuiltYet) {
    testsupport::TestClient t;
    ui::registerScenes(t.client());
    const platform::SceneManager& scenes = t.loop().scenes();
    for (const libs::utils::SceneEntry& entry : libs::utils::sceneEntries()) {
        const std::string path = entry.modulePath();
        // Comparing two truth values for difference demands exactly one of them: an entry that is
        // both registered and listed fails, and so does one that is neither.
        EXPECT_NE(scenes.isRegistered(path), notBuiltYet().contains(path))
            << path
            << (scenes.isRegistered(path) ? " is registered: take it off notBuiltYet()"
                                          : " is neither registered nor listed as not built yet");
    }
}

TEST(EveryScreen, TheScreenListNamesEveryRegisteredSceneAndEveryOverlayOpener) {
    testsupport::TestClient t;
    Client& client = t.client();
    ui::registerScenes(client);
    const std::string list = ui::screenList(client);
    for (const std::string& name : t.loop().scenes().registeredNames())
        EXPECT_NE(list.find(name + "\n"), std::string::npos) << name;
    // An opener must be listed with its present state, so both bound and unbound are accepted as
    // long as the list agrees.
    for (const libs::utils::OverlayOpenerInfo* opener : client.myLink.overlayOpeners())
        EXPECT_NE(list.find(std::string(opener->name()) + (opener->isBound() ? " bound\n" : " unbound\n")),
                  std::string::npos)
            << opener->name();
    // The loop would also accept this opener as unbound; here it has to be bound once the scenes
    // are registered.
    EXPECT_NE(list.find("goEnemyAlert bound\n"), std::string::npos) << list;
}

}  // namespace
