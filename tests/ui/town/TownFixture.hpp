/*
 * Runs a real client on a clock that moves only when a test advances it, so scene changes, taps
 * and server replies happen in a fixed order. A test stores a user record, enters the town, taps,
 * reads the last post and answers it by hand. The hook recorder sits between the client and the
 * HUD, so what the town asked for is read back from its vectors and counters. The record must be
 * stored before the town is entered, because the map is drawn from it.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "support/TestClient.hpp"
#include "ui/Scenes.hpp"
#include "ui/Town.hpp"
#include "ui/town/TownHookRecorder.hpp"

namespace towntest {

using nlohmann::json;

// A client on the manual clock with the shipped data, its scenes registered, a user record stored and the
// HUD stood in for; posts are answered by hand. The town grade opens `innerLimit` inner sites.
struct TownFixture : ::testing::Test {
    // Declared first, because the two references below are bound to objects it owns.
    testsupport::TestClient t;
    Client& client = t.client();
    platform::EventLoop& loop = t.loop();
    TownHookRecorder hud;
    int innerLimit = 5;

    TownFixture() {
        hud.install(client.hooks);
        // The reader looks at innerLimit at each call, so a test may change the limit after
        // construction. It gives the same limit for every level.
        client.masterData.setGradeReader([this](int) {
            return std::optional<json>(json{{"innerbldgmax", innerLimit}});
        });
        ui::registerScenes(client);
    }

    // A user record of race 0 at a level with buildings by site: {site, {type, level}}.
    static json user(int level, const std::map<int, std::pair<int, int>>& sites, int race = 0) {
        // The place in the array is the site id, so all 23 entries are written, empty ones with
        // type 0. Site 0 is the palace and takes the user's level: user(2, {{1, {101, 1}}}) gives
        // type 1 at level 2, then type 101 at level 1, then 21 empty entries.
        json buildings = json::array();
        for (int site = 0; site < 23; ++site) {
            const auto found = sites.find(site);
            if (site == 0)
                buildings.push_back({{"Type", 1}, {"MainLv", level}, {"Img", 1}});
            else if (found != sites.end())
                buildings.push_back(
                    {{"Type", found->second.first}, {"MainLv", found->second.second}, {"Img", 1}});
            else
                buildings.push_back({{"Type", 0}, {"MainLv", 0}, {"Img", 0}});
        }
        json cooltimes = json::array();
        for (int slot = 0; slot < 11; ++slot) cooltimes.push_back({{"Remain", 0}, {"Count", 0}});
        return {{"Id", 7},
                {"Name", "Ann"},
                {"RaceId", race},
                {"Lv", level},
                {"OneTime", 2},
                {"Coin", 50},
                {"Res", {{"Gold", 1000}, {"Lumber", 500}, {"Stone", 500}, {"Iron", 500}, {"ResCapa", 5000}}},
                {"CoolTimeAct", cooltimes},
                {"CoolTimeProduce", json::object()},
                {"Buildings", buildings}};
    }

    // The 250 ms let the fade end before the town is looked up. EXPECT is used because a fatal
    // assertion cannot stand in a function that returns a value.
    ui::Town& enterTown() {
        client.myLink.goTownFade();
        loop.advance(250);
        ui::Town* town = ui::Town::find(loop.scenes());
        EXPECT_NE(town, nullptr);
        return *town;
    }
    void go(void (libs::utils::MyLink::*goFunction)()) {
        (client.myLink.*goFunction)();
        loop.advance(250);
    }

    void tap(platform::Point at) {
        loop.postTouch(platform::TouchPhase::Began, 1, at.x, at.y);
        loop.postTouch(platform::TouchPhase::Ended, 1, at.x, at.y);
        // Delivers the queued touches without moving the clock, so timed effects have not advanced
        // when the test looks.
        loop.advance(0);
    }
    static platform::Point centreOf(const platform::DisplayObject& object) {
        const platform::Rect r = object.contentBounds();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void tapSite(const ui::Town& town, int siteId) { tap(centreOf(*town.map()->site(siteId)->hitArea)); }

    // The body of the last post, and its answer.
    std::string lastBody() { return t.posts().posts.empty() ? "" : t.posts().posts.back().body; }
    // Needs at least one post, since the index is the count minus one.
    void answerLast(const json& reply) {
        t.posts().answer(t.posts().posts.size() - 1, reply.dump());
        loop.advance(0);
    }

    // The place among the siblings, where a higher index is drawn later and so on top. The object
    // must have a parent.
    static std::size_t indexIn(const platform::DisplayObject& object) {
        const auto& siblings = object.parent()->children();
        for (std::size_t i = 0; i < siblings.size(); ++i)
            if (siblings[i].get() == &object) return i;
        return siblings.size();
    }
};

}  // namespace towntest
