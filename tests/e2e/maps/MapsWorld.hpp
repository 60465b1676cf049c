#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "libs/service/MainService.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "support/EndToEnd.hpp"
#include "ui/Scenes.hpp"
#include "ui/WorldScenes.hpp"
#include "ui/maps/MapHookRecorder.hpp"
#include "ui/popup/BattleEntry.hpp"

namespace mapstest {

// Characters of race 0 on the stand-in's game server, logged in over real HTTP, with the client's scenes
// registered and the HUD and dialogs stood in for by a hook recorder. A benchmark, which draws and times the
// frames itself, goes without the partial-frame check.
struct MapsWorld : ::testing::Test {
    static constexpr const char* kName = "Ann";

    explicit MapsWorld(testsupport::EndToEnd::FrameCheck check = testsupport::EndToEnd::FrameCheck::On)
        : e2e(1, std::nullopt, check) {}

    testsupport::EndToEnd e2e;
    Client& client = e2e.client();
    libs::model::ModelContext context = libs::model::ModelContext::of(client);
    libs::service::MainService main{context, client.masterData};
    MapHookRecorder hud;
    std::shared_ptr<ui::MapShared> shared;

    void SetUp() override {
        hud.install(client.hooks);
        ui::registerScenes(client);
        shared = ui::registerMapScenes(client);
        client.application.server.url = e2e.server().gameBase(1);
    }

    // Makes a character and leaves the client logged in as it.
    void play(const std::string& account, const std::string& name, int race = 0) {
        client.masterData.Cookie.clear();
        client.application.server.url = e2e.server().loginBase();
        const nlohmann::json login = await([&](auto cb) {
                                         main.loginVX(account, "pw", "digest", "1", "12", "app", 5, "", cb);
                                     }).value();
        client.application.server.url = e2e.server().gameBase(1);
        const nlohmann::json check =
            await([&](auto cb) {
                main.loginCheckVX(login["gUid"], login["authToken"], "digest", "Desktop", "1", "5", cb);
            }).value();
        client.masterData.Cookie = check.value("Cookie", "");
        const nlohmann::json entry =
            await([&](auto cb) { main.createAccount(name, race, login["authToken"], 5, "0", cb); }).value();
        client.masterData.update(entry["User"]);
    }

    // Plays Ann with a first hero whose troops no NPC withstands, fighting from the roster with the battle
    // screen stood in for (the fights are seen on the server); `more` changes her user record as well.
    void playWithAnOverwhelmingHero(const std::function<void(nlohmann::json& user)>& more = {}) {
        client.hooks.heroPopupOrigin = [this](int origin) { client.var.selectedMilPopup.popupList = origin; };
        e2e.loop().scenes().registerScene(ui::popup::BattleEntry::kBattleScene,
                                          [] { return std::make_unique<platform::Scene>(); });
        play("ann", kName);
        e2e.server().withWorld([&](standin::World& world) {
            standin::Character& ann = *world.state.characterByName(1, kName);
            ann.user["Mil"] = nlohmann::json::array({{{"Id", 1}, {"Count", 1000000}}});
            if (more) more(ann.user);
            ann.heroes[0]["LeadershipMax"] = 20000;
            ann.heroes[0]["MilFormed"][0] = {{"Id", 1}, {"Count", 0}};
            client.masterData.updateHeroes(ann.heroes);
            return 0;
        });
        onServer([](nlohmann::json&) {});
    }

    // Gives Ann's first hero a full formation of every troop type and her `orders` war orders, on the server;
    // the hero's id.
    int fullFormation(int orders) {
        return e2e.server().withWorld([orders](standin::World& world) {
            standin::Character& ann = *world.state.characterByName(1, kName);
            nlohmann::json cells = nlohmann::json::array();
            for (int type : {1, 11, 12, 101, 102, 111, 112, 113, 121})
                cells.push_back({{"Id", type}, {"Count", 60}});
            ann.heroes[0]["MilFormed"] = cells;
            ann.user["Res"]["War"] = orders;
            return ann.heroes[0].value("Id", 0);
        });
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

    std::vector<standin::LoggedRequest> logOf(const std::string& command) {
        std::vector<standin::LoggedRequest> found;
        for (const auto& entry : e2e.server().requestLog().entries())
            if (entry.command == command) found.push_back(entry);
        return found;
    }
    bool waitFor(const std::string& command, std::size_t count = 1) {
        return e2e.runUntil([&] { return logOf(command).size() >= count; });
    }
    // Lets the replies in flight arrive.
    void settle() {
        e2e.runUntil([] { return false; }, 300);
    }

    // Goes to a scene and waits until it is shown.
    void enter(const std::string& scene, const std::function<void()>& go) {
        go();
        EXPECT_TRUE(e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == scene; }));
        e2e.loop().advance(250);
    }
    std::string current() { return e2e.loop().scenes().currentSceneName(); }

    void tap(platform::Point at) {
        e2e.postTap(at);
        e2e.loop().advance(0);
    }
    template <class Object>
    void tapCentre(const Object& object) {
        if (const auto at = testsupport::tapPoint(object)) tap(*at);
    }

    // Draws the stage into a headless surface and writes it to a folder (screenshots/maps/ unless named) in
    // the test's working directory, to be looked at.
    void shoot(const std::string& file, const std::string& folder = "screenshots/maps") {
        auto renderer = platform::SdlRenderer::headless(e2e.platform().fonts, {960, 640});
        ASSERT_NE(renderer, nullptr);
        const auto& root = e2e.loop().stage().root();
        renderer->beginFrame();
        root.draw(*renderer, {root.localTransform(), 1});
        renderer->endFrame();
        EXPECT_TRUE(platform::saveScreenshot(*renderer, std::filesystem::path(folder) / file));
    }
};

}  // namespace mapstest
