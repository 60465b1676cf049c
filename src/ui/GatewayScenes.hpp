#pragma once

#include <memory>

#include "ui/WorldMapShared.hpp"

class Client;

namespace ui {

// The gateway and hardcore gateway ladders: entry, ladder list, stage detail, ranking; the hardcore corps
// formation, its hero picker and its battle cost.
void registerGatewayScenes(Client& client, const std::shared_ptr<MapShared>& shared);

}  // namespace ui
