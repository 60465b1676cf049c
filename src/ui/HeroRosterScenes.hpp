#pragma once

#include <memory>

class Client;

namespace ui {

struct MapShared;

// Registers the hero roster, which reads the battle type the maps leave and starts every battle.
void registerHeroRoster(Client& client, const std::shared_ptr<MapShared>& shared);

}  // namespace ui
