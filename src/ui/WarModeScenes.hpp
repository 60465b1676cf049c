#pragma once

#include <memory>

#include "ui/WorldMapShared.hpp"

class Client;

namespace ui {

// Registers the arena and race-war screens (their lists and screens) and binds their ranking overlays; the
// screens hand the battle kind of a challenge to the hero roster through `shared`.
void registerWarModeScenes(Client& client, std::shared_ptr<MapShared> shared);

}  // namespace ui
