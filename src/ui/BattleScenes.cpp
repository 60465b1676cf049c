/*
 * Registers a factory that makes a new battle popup per call; its captured shared_ptr keeps the
 * MapShared behind the reference alive.
 */
#include "ui/BattleScenes.hpp"

#include <memory>

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/popup/Battle.hpp"

namespace ui {

void registerBattleScenes(Client& client, std::shared_ptr<MapShared> shared) {
    client.platform.loop.scenes().registerScene(popup::Battle::kSceneName, [&client, shared] {
        return std::make_unique<popup::Battle>(client, *shared);
    });
}

}  // namespace ui
