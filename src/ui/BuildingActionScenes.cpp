/*
 * Registers factories for five building screens, each making a new popup per call, and sets up the
 * upgrade popup apart from them as one lasting object. The factories hold the client by reference,
 * so it must outlive them.
 */
#include "ui/BuildingActionScenes.hpp"

#include <memory>

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/popup/Gathering.hpp"
#include "ui/popup/Patrol.hpp"
#include "ui/popup/Produce.hpp"
#include "ui/popup/Religion.hpp"
#include "ui/popup/TownInfo.hpp"
#include "ui/popup/Upgrade.hpp"

namespace ui {

std::shared_ptr<popup::Upgrade> registerBuildingActionScenes(Client& client) {
    auto& scenes = client.platform.loop.scenes();
    scenes.registerScene(popup::Gathering::kSceneName,
                         [&client] { return std::make_unique<popup::Gathering>(client); });
    scenes.registerScene(popup::Patrol::kSceneName,
                         [&client] { return std::make_unique<popup::Patrol>(client); });
    scenes.registerScene(popup::Produce::kSceneName,
                         [&client] { return std::make_unique<popup::Produce>(client); });
    scenes.registerScene(popup::Religion::kSceneName,
                         [&client] { return std::make_unique<popup::Religion>(client); });
    scenes.registerScene(popup::TownInfo::kSceneName,
                         [&client] { return std::make_unique<popup::TownInfo>(client); });
    // Made once here and not by a factory. The callback bound to goUpgrade captures the shared
    // pointer, so the overlay lives as long as that callback does, even if the caller drops the
    // returned pointer.
    auto upgrade = std::make_shared<popup::Upgrade>(client);
    client.myLink.goUpgrade.bind(
        [upgrade](libs::utils::MyLink::Callback onDone, libs::utils::MyLink::Callback onClose) {
            upgrade->open(std::move(onDone), std::move(onClose));
        });
    return upgrade;
}

}  // namespace ui
