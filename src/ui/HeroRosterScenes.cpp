#include "ui/HeroRosterScenes.hpp"

#include "Client.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/popup/HerosList.hpp"

namespace ui {

void registerHeroRoster(Client& client, const std::shared_ptr<MapShared>& shared) {
    // The factory's own `shared` pointer keeps the map state alive, since the roster gets it only
    // by reference.
    client.platform.loop.scenes().registerScene(popup::HerosList::kSceneName, [&client, shared] {
        return std::make_unique<popup::HerosList>(client, *shared);
    });
}

}  // namespace ui
