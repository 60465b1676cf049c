#pragma once

#include <memory>

#include "ui/WorldMapShared.hpp"

class Client;

namespace ui {

// Registers the battle screen, which reads the battle kind and speed the maps and the hero roster share.
void registerBattleScenes(Client& client, std::shared_ptr<MapShared> shared);

}  // namespace ui
