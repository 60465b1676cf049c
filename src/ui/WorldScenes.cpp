/*
 * Wires the map screens into the client: scene factories go to the loop's scene registry, overlay
 * openers to `myLink`, and three callbacks to `hooks`. One MapShared, made first, is passed to the
 * factories and overlays that need it. The factories build a new scene object on each call, while
 * each overlay object is made once here and reopened through its link. The hooks look the live map
 * up when they run, so they hold no pointer to a scene.
 */
#include "ui/WorldScenes.hpp"

#include <memory>

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/HeroRosterScenes.hpp"
#include "ui/Region.hpp"
#include "ui/WarModeScenes.hpp"
#include "ui/World.hpp"
#include "ui/WorldMapShared.hpp"
#include "ui/popup/Buff.hpp"
#include "ui/popup/EnemyAlert.hpp"
#include "ui/popup/Expansion.hpp"
#include "ui/popup/ExpansionHelp.hpp"
#include "ui/popup/FeudatoryInfo.hpp"
#include "ui/popup/ReconSelect.hpp"
#include "ui/popup/RegionHostileForces.hpp"
#include "ui/popup/RegionInfo.hpp"
#include "ui/popup/RegionNavigation.hpp"
#include "ui/popup/RegionRefresh.hpp"

namespace ui {

std::shared_ptr<MapShared> registerMapScenes(Client& client) {
    auto shared = std::make_shared<MapShared>(libs::model::ModelContext::of(client));
    auto& scenes = client.platform.loop.scenes();
    // Capturing `shared` by value lets the factory keep the state alive that it passes on by
    // reference; the same holds for the factories below that take it.
    scenes.registerScene(Region::kSceneName,
                         [&client, shared] { return std::make_unique<Region>(client, *shared); });
    scenes.registerScene(World::kSceneName,
                         [&client, shared] { return std::make_unique<World>(client, *shared); });
    scenes.registerScene(popup::Expansion::kSceneName,
                         [&client, shared] { return std::make_unique<popup::Expansion>(client, *shared); });
    scenes.registerScene(popup::RegionHostileForces::kSceneName, [&client, shared] {
        return std::make_unique<popup::RegionHostileForces>(client, *shared);
    });
    registerHeroRoster(client, shared);
    registerWarModeScenes(client, shared);
    // These three screens work from the client alone and get none of the maps' shared state.
    scenes.registerScene(popup::FeudatoryInfo::kSceneName,
                         [&client] { return std::make_unique<popup::FeudatoryInfo>(client); });
    scenes.registerScene(popup::RegionInfo::kSceneName,
                         [&client] { return std::make_unique<popup::RegionInfo>(client); });
    scenes.registerScene(popup::Buff::kSceneName,
                         [&client] { return std::make_unique<popup::Buff>(client); });

    // The bound lambda owns the overlay, which therefore outlives this function and serves every
    // later open.
    auto enemyAlert = std::make_shared<popup::EnemyAlert>(client, *shared);
    client.myLink.goEnemyAlert.bind([enemyAlert] { enemyAlert->open(); });
    auto expansionHelp = std::make_shared<popup::ExpansionHelp>(client);
    client.myLink.goExpansionHelp.bind([expansionHelp] { expansionHelp->open(); });
    auto reconSelect = std::make_shared<popup::ReconSelect>(client);
    client.myLink.goReconSelect.bind([reconSelect] { reconSelect->open(); });
    auto navigation = std::make_shared<popup::RegionNavigation>(client);
    client.myLink.goRegionNavigation.bind([navigation] { navigation->open(); });
    auto refresh = std::make_shared<popup::RegionRefresh>(client);
    client.myLink.goRegionRefresh.bind([refresh] { refresh->open(); });

    // Without a live region map the reset does nothing.
    client.hooks.regionMapReset = [&scenes] {
        if (Region* region = Region::live(scenes)) region->mapReset();
    };
    // The map buttons of the map entered offer the other maps: their pictures decode on workers meanwhile,
    // from a frame after the one that enters the map. Big decodes beside the loop slow it down (they share
    // its memory and the process's page tables): the entered map's first frame, which makes its own pictures'
    // textures, took up to twice as long.
    client.hooks.mapEntered = [&client, weak = std::weak_ptr<MapShared>(shared)](const std::string& entered) {
        // The wait may outlast the shared state, so the timer locks a weak pointer and gives up
        // when it is gone.
        client.platform.loop.timers().after(platform::EventLoop::kFrameMs, [&client, weak, entered] {
            const auto maps = weak.lock();
            if (!maps) return;
            // Entering the region map decodes only the world map ahead, and the reverse; a name
            // that is neither would decode both.
            if (entered != Region::kSceneName) Region::decodeAhead(client, *maps);
            if (entered != World::kSceneName) World::decodeAhead(client);
        });
    };
    client.hooks.worldShowExpandable = [&scenes](bool show) {
        if (World* world = World::live(scenes)) world->showExpandable(show);
    };
    return shared;
}

}  // namespace ui
