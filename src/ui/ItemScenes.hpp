#pragma once

class Client;

namespace ui {

// The item screens: the hero's equipment and inventory, enchanting, elixirs, composition, decomposition,
// elixir making and alchemy.
void registerItemScenes(Client& client);

}  // namespace ui
