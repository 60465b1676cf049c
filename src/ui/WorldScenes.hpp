#pragma once

#include <memory>

#include "ui/WorldMapShared.hpp"

class Client;

namespace ui {

// Registers the region and world maps and the screens opened from them (owned-region information, expansion,
// town buffs), binds the overlay openers of the enemy card and the expansion help, and connects the hooks
// through which the HUD resets the region map and offers the regions open to expansion. Gives the state they
// share, which the hero list and the battle screens read and write.
std::shared_ptr<MapShared> registerMapScenes(Client& client);

}  // namespace ui
