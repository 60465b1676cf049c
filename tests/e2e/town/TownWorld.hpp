#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "libs/service/CommonService.hpp"
#include "libs/service/MainService.hpp"
#include "support/EndToEnd.hpp"
#include "support/TempDir.hpp"
#include "ui/Scenes.hpp"
#include "ui/Town.hpp"
#include "ui/town/TownHookRecorder.hpp"

namespace towntest {

// A character of race 0 on the stand-in's game server, logged in over real HTTP, with the client's scenes
// registered and the HUD, dialogs and result panels stood in for by a hook recorder.
struct TownWorld : ::testing::Test {
    static constexpr const char* kName = "Ann";

    explicit TownWorld(testsupport::EndToEnd::FrameCheck check = testsupport::EndToEnd::FrameCheck::On)
        : e2e(1, std::nullopt, check) {}

    testsupport::EndToEnd e2e;
    Client& client = e2e.client();
    libs::model::ModelContext context = libs::model::ModelContext::of(client);
    libs::service::MainService main{context, client.masterData};
    libs::service::CommonService common{context};
    TownHookRecorder hud;

    void SetUp() override {
        hud.install(client.hooks);
        client.masterData.setGradeReader([this](int level) { return common.getGrade(level); });
        ui::registerScenes(client);
        const nlohmann::json login =
            await([&](auto cb) { main.loginVX("ann", "pw", "digest", "1", "12", "app", 5, "", cb); }).value();
        client.application.server.url = e2e.server().gameBase(1);
        const nlohmann::json check =
            await([&](auto cb) {
                main.loginCheckVX(login["gUid"], login["authToken"], "digest", "Desktop", "1", "5", cb);
            }).value();
        client.masterData.Cookie = check.value("Cookie", "");
        const nlohmann::json entry =
            await([&](auto cb) { main.createAccount(kName, 0, login["authToken"], 5, "0", cb); }).value();
        client.masterData.update(entry["User"]);
    }

    // Sends through `send` and pumps the loop until its callback has run; the value it got.
    libs::service::ServiceValue await(const std::function<void(libs::service::ServiceCallback)>& send) {
        std::optional<libs::service::ServiceValue> value;
        send([&](const libs::service::ServiceValue& v) { value = v; });
        EXPECT_TRUE(e2e.runUntil([&] { return value.has_value(); }));
        return value.value_or(libs::service::ServiceValue());
    }

    // Changes the character on the server, then reloads the user record as the client does.
    void onServer(const std::function<void(nlohmann::json& user)>& change) {
        e2e.server().withWorld([&](standin::World& world) {
            change(world.state.characterByName(1, kName)->user);
            return 0;
        });
        const nlohmann::json info = await([&](auto cb) { main.loadUserInfo(cb); }).value();
        client.masterData.update(info["User"]);
    }
    // Puts a building on a site on the server.
    void build(int siteId, int type, int level = 1) {
        onServer([&](nlohmann::json& user) {
            user["Buildings"][static_cast<std::size_t>(siteId)] = {
                {"Type", type}, {"MainLv", level}, {"Img", 1}};
        });
    }

    ui::Town& enterTown() {
        client.myLink.goTownFade();
        EXPECT_TRUE(
            e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == ui::Town::kSceneName; }));
        e2e.loop().advance(250);  // the map's fade-in
        return *ui::Town::find(e2e.loop().scenes());
    }
    // Goes to a scene and waits until it is shown.
    void enter(const std::string& scene, const std::function<void()>& go) {
        go();
        EXPECT_TRUE(e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == scene; }));
        e2e.loop().advance(250);
    }

    // Draws the stage headless into <name>.png, in $UI_SCREENSHOT_DIR when set (to be looked at).
    void screenshot(const std::string& name) { e2e.screenshot(shots.path(), name + ".png"); }
    testsupport::TempDir shots;

    std::vector<standin::LoggedRequest> logOf(const std::string& command) {
        std::vector<standin::LoggedRequest> found;
        for (const auto& entry : e2e.server().requestLog().entries())
            if (entry.command == command) found.push_back(entry);
        return found;
    }
    bool waitFor(const std::string& command, std::size_t count = 1) {
        return e2e.runUntil([&] { return logOf(command).size() >= count; });
    }

    // A tap on the stage at a point of the screen.
    void tap(platform::Point at) {
        e2e.postTap(at);
        e2e.loop().advance(0);
    }
    // A tap on the centre of an object, which must be there.
    template <class Object>
    void tapOn(const Object& object) {
        if (const auto at = testsupport::tapPoint(object)) tap(*at);
    }
    static std::size_t indexIn(const platform::DisplayObject& object) {
        const auto& siblings = object.parent()->children();
        for (std::size_t i = 0; i < siblings.size(); ++i)
            if (siblings[i].get() == &object) return i;
        return siblings.size();
    }
};

}  // namespace towntest
