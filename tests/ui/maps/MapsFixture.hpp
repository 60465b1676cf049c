#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "support/TestClient.hpp"
#include "ui/WorldScenes.hpp"
#include "ui/maps/MapHookRecorder.hpp"

namespace mapstest {

using nlohmann::json;

// A client on the manual clock with the shipped data and the map scenes registered, the HUD and the dialogs
// stood in for; posts are answered by hand.
struct MapsFixture : ::testing::Test {
    testsupport::TestClient t;
    Client& client = t.client();
    platform::EventLoop& loop = t.loop();
    MapHookRecorder hud;
    std::shared_ptr<ui::MapShared> shared;

    MapsFixture();

    // A user record: race 0 (start region 3), owning `regions` (bits), with war orders and no expansion.
    static json user(int64_t regions = 1 << 3);
    void store(const json& record) { client.masterData.update(record); }

    // Goes to a scene through its go-function and lets the change finish.
    void go(void (libs::utils::MyLink::*goFunction)(), int64_t ms = 0);
    std::string current() const { return client.platform.loop.scenes().currentSceneName(); }

    // The bodies of the posts so far, in order.
    std::vector<std::string> bodies();
    // Answers the last post whose body starts with "c=" + the command.
    void answer(const std::string& command, const json& reply);
    std::size_t postsOf(const std::string& command);

    void tap(platform::Point at);
    void tapCentre(const platform::DisplayObject& object);
    // Presses a list at its centre and drags it up in six steps (the start of the drag and each move are
    // scroll events), then lets go; gives the scroll tick sounds played before the release.
    int scrollTicksOfADrag(const platform::DisplayObject& list);
};

}  // namespace mapstest
