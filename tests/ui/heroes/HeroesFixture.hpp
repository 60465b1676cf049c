/*
 * Lets a test play the server for a real client: posts pile up in a list, are looked up by command
 * name and are answered by hand. Records built by the static helpers go into masterData, from
 * which the widgets read, so they are normally stored before a widget is built. Touches and
 * replies are handed over and then processed by advancing the loop by 0; fades and other timed
 * steps need a further advance by the test itself. Answered posts stay in the list, so counts run
 * over the whole test.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "support/TestClient.hpp"
#include "ui/HeroScenes.hpp"

namespace heroestest {

using nlohmann::json;

// A client on the manual clock with the shipped data and the hero overlays bound; posts are answered by hand
// and error boxes are recorded.
struct HeroesFixture : ::testing::Test {
    testsupport::TestClient t;
    // Both references come out of t, and members are initialised in declaration order, so t has to
    // stay declared above them.
    Client& client = t.client();
    platform::EventLoop& loop = t.loop();
    std::vector<std::string> alerts;

    HeroesFixture() {
        // The second argument, a callback, is dropped, so anything the client would run through it
        // does not happen in these tests.
        client.hooks.alert = [this](const std::string& message, std::function<void()>) {
            alerts.push_back(message);
        };
        ui::registerHeroOverlays(client);
    }

    // A hero of the record's shape with an empty formation.
    static json hero(int64_t id, int leadership = 100, int classId = 1, int level = 1) {
        // A formation has nine cells, and Id 0 stands for an empty one.
        json formation = json::array();
        for (int cell = 0; cell < 9; ++cell) formation.push_back({{"Id", 0}});
        // The JSON library turns a braced list into an object when each element is a pair that
        // starts with a string, so a value added here has to keep that form. FaceId follows the
        // id: hero 2 gets 102.
        return {{"Id", id},
                {"Name", "Hero " + std::to_string(id)},
                {"ClassId", classId},
                {"FaceId", 100 + id},
                {"Lv", level},
                {"LeadershipMax", leadership},
                {"MilFormed", formation},
                {"State", 0}};
    }
    // A user record with that troop stock ({Id, Count}) and resources.
    static json user(const json& mil = json::array(), const json& res = json::object()) {
        return {{"Id", 7},
                {"Name", "Ann"},
                {"RaceId", 0},
                {"Lv", 10},
                {"Mil", mil},
                {"Res", res},
                {"QProgress", {{"QValues", json::array()}, {"Completed", json::array()}}}};
    }
    void store(const json& record) { client.masterData.update(record); }
    void storeHeroes(const json& heroes) { client.masterData.updateHeroes(heroes); }

    std::vector<std::string> bodies() {
        std::vector<std::string> found;
        for (const auto& post : t.posts().posts) found.push_back(post.body);
        return found;
    }
    std::size_t postsOf(const std::string& command) {
        std::size_t count = 0;
        // The name must be followed by a comma or by the end of the body, so "c=Form,0" counts for
        // "Form" but a longer command that merely begins with it does not.
        for (const auto& body : bodies())
            if (body.rfind("c=" + command + ",", 0) == 0 || body == "c=" + command) ++count;
        return count;
    }
    std::string lastBodyOf(const std::string& command) {
        const auto all = bodies();
        // Searches from the newest post back. The test happens before the decrement takes effect,
        // so an empty list ends the loop at once instead of wrapping the unsigned index.
        for (std::size_t i = all.size(); i-- > 0;)
            if (all[i].rfind("c=" + command, 0) == 0) return all[i];
        return "";
    }
    // Answers the last post of the command.
    void answer(const std::string& command, const json& reply) {
        auto& posts = t.posts().posts;
        for (std::size_t i = posts.size(); i-- > 0;) {
            if (posts[i].body.rfind("c=" + command, 0) == 0) {
                t.posts().answer(i, reply.dump());
                loop.advance(0);
                // Leaves at once, because handling the reply may have sent further posts and
                // changed the list being walked.
                return;
            }
        }
        // This records a failure without stopping, so the test goes on after an answer that had
        // nothing to answer.
        ADD_FAILURE() << "no post of " << command;
    }

    void touch(platform::TouchPhase phase, double x, double y) {
        loop.postTouch(phase, 1, x, y);
        loop.advance(0);
    }
    void tap(double x, double y) {
        // Both phases are queued before the loop runs, so the touch begins and ends at one point
        // without a move between.
        loop.postTouch(platform::TouchPhase::Began, 1, x, y);
        loop.postTouch(platform::TouchPhase::Ended, 1, x, y);
        loop.advance(0);
    }
    void tapCentre(const platform::DisplayObject& object) {
        const platform::Rect r = object.contentBounds();
        tap(r.x + r.width / 2, r.y + r.height / 2);
    }
};

}  // namespace heroestest
