// The step actions that switch the map, point at region enemies, expand and open the arena.
#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/Region.hpp"
#include "ui/Town.hpp"
#include "ui/TutorialSteps.hpp"
#include "ui/World.hpp"

namespace ui {

namespace {

constexpr int kTownMap = 1, kRegionMap = 2, kWorldMap = 3;
constexpr platform::Point kTownDefaultView{-1104, -450};
constexpr int64_t kTownViewMs = 300;

// Back to the town at its default view, its main menu shown.
void toTown(Client& client) {
    client.stream.init();
    client.stream.play_town();
    client.myLink.goTownFade();
    client.currentMap = kTownMap;
    callHook(client.hooks.menuShow, Town::kMainMenu);
    Town* town = Town::find(client.platform.loop.scenes());
    if (!town) return;
    auto& transitions = client.platform.loop.transitions();
    const auto& stage = client.platform.loop.stage();
    const double zoom = client.controls.isIPad ? TownMap::kScaleIPad : TownMap::kScale;
    transitions.to(town->map()->warpGroup(), {.timeMs = kTownViewMs,
                                              .x = stage.contentWidth() / 2,
                                              .y = stage.contentHeight() / 2,
                                              .xScale = zoom,
                                              .yScale = zoom});
    transitions.to(town->map()->group(),
                   {.timeMs = kTownViewMs, .x = kTownDefaultView.x, .y = kTownDefaultView.y});
}

// To a field map (region or world) with the field music; from the town the music player starts afresh.
void toField(Client& client, int map, void (libs::utils::MyLink::*go)()) {
    if (client.currentMap == kTownMap) client.stream.init();
    client.stream.play_field();
    if (client.currentMap == map) return;
    client.currentMap = map;
    (client.myLink.*go)();
}

World* liveWorld(Client& client) {
    return World::live(client.platform.loop.scenes());
}

void expansion(Client& client) {
    const int underWay = cls::utils::jsonInt32(client.masterData.User, "ExpRegionId", World::kNoExpansion);
    if (underWay != World::kNoExpansion) {
        client.myLink.goExpansion();
        return;
    }
    World* world = liveWorld(client);
    if (!world) {
        platform::Logger("Tutorial").info("no world map to offer the expansion on");
        return;
    }
    world->showExpandable(true);
    press(client.hooks.tutorial.ExpansionSlot);
}

}  // namespace

void bindMapSlots(Client& client) {
    // The region map publishes its tutorial enemy's point while it lives; the press is the point's own tap.
    client.hooks.tutorial.EnemySlot = [&client] {
        Region* region = Region::live(client.platform.loop.scenes());
        if (region && region->enemySlot()) region->enemySlot()->tap();
    };
}

void addMapActions(TutorialActions& actions) {
    actions[100] = toTown;
    actions[101] = [](Client& client) { toField(client, kRegionMap, &libs::utils::MyLink::goRegionFade); };
    actions[102] = [](Client& client) {
        toField(client, kWorldMap, &libs::utils::MyLink::goWorldFade);
        if (World* world = liveWorld(client)) world->fn102();
    };
    actions[103] = [](Client& client) {
        if (World* world = liveWorld(client)) world->fn103();
    };
    for (const int enemy : {1000, 1010, 1020})
        actions[enemy] = [](Client& client) { press(client.hooks.tutorial.EnemySlot); };
    actions[1100] = expansion;
    actions[1200] = [](Client& client) { client.myLink.goArenaList(); };
}

}  // namespace ui
