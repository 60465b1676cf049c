#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Client.hpp"
#include "Main.hpp"
#include "cls/utils/NumberText.hpp"
#include "libs/enum/BuildingType.hpp"
#include "platform/scene/Scene.hpp"
#include "support/TestClient.hpp"
#include "ui/control/CommUI.hpp"

namespace hudtest {

using nlohmann::json;

// A user record of the stand-in's form: race 0, 23 sites with the palace on site 0, no mail, no cool-times.
inline json userRecord(int level) {
    json sites = json::array();
    for (int site = 0; site < 23; ++site)
        sites.push_back({{"Type", site == 0 ? 1 : 0}, {"MainLv", site == 0 ? 1 : 0}, {"Img", 0}});
    json cooltimes = json::array();
    for (int slot = 0; slot < 11; ++slot) cooltimes.push_back({{"Count", 0}, {"Remain", 0}});
    json rates = json::array();
    for (int rate : {100, 50, 50, 50, 10}) rates.push_back({{"Value", rate}});
    return {{"Id", 7},
            {"Name", "Ysolde"},
            {"RaceId", 0},
            {"Lv", level},
            {"LvMax", 10},
            {"Exp", 30},
            {"ExpMax", 100},
            {"Coin", 50},
            {"Point", 3},
            {"Regions", 1 << 3},
            {"ExpRegionId", 255},
            {"NewsCnt", {0, 0, 0, 0}},
            {"CoolTimeAct", cooltimes},
            {"QProgress", {{"QValues", json::array()}, {"Completed", json::array()}}},
            {"Buildings", sites},
            {"Res",
             {{"Gold", 1000},
              {"Lumber", 500},
              {"Stone", 500},
              {"Iron", 500},
              {"Stamina", 50},
              {"StaminaMax", 100},
              {"ResCapa", 5000},
              {"ResPerHour", rates}}}};
}

// A point compared as its two numbers.
inline std::pair<double, double> xy(const platform::Point& p) {
    return {p.x, p.y};
}
inline std::optional<std::pair<double, double>> xy(const std::optional<platform::Point>& p) {
    if (!p) return std::nullopt;
    return xy(*p);
}

// A scene that only records that it was entered.
struct StubScene : platform::Scene {};

// A client with the shipped data, its start-up module and the HUD's outside calls recorded.
struct HudFixture : ::testing::Test {
    testsupport::TestClient app;
    Client& client = app.client();
    platform::EventLoop& loop = app.loop();
    Main main{client};
    std::vector<int> accessLevels;
    std::vector<std::string> alerts;

    HudFixture() {
        client.hooks.accessMenu = [this](int level) { accessLevels.push_back(level); };
        client.hooks.alert = [this](const std::string& message, const std::function<void()>&) {
            alerts.push_back(message);
        };
    }

    ui::control::CommUI& hud() { return *main.hud().commUI(); }
    ui::control::Menu& menu() { return hud().menu(); }

    // Enters the game as the server choice does: the HUD first, then the record; the main menu has slid in.
    void enter(const json& user) {
        main.showFrame();
        client.masterData.update(user);
        loop.advance(1000);
    }
    // Stands a scene in for every scene of the navigation table, so a go-function arrives somewhere.
    void registerStubScenes() {
        for (const auto& entry : libs::utils::sceneEntries())
            if (!loop.scenes().isRegistered(entry.modulePath()))
                loop.scenes().registerScene(entry.modulePath(), [] { return std::make_unique<StubScene>(); });
    }
    // The scene shown once the changes under way are over.
    std::string settledScene() {
        loop.advance(500);
        return loop.scenes().currentSceneName();
    }
};

}  // namespace hudtest
