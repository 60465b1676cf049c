#pragma once

#include <string>

class Client;

namespace ui {

// Registers every scene of the client with the scene manager, under its module path ("ui.popup.Shop"). A new
// scene made from the client alone is one line in registerScenes: `add<popup::Shop>(scenes, client);`.
void registerScenes(Client& client);

// What `client --list-screens` prints: every registered scene's module path, one a line, then every overlay
// opener of the navigation with "bound" or "unbound".
std::string screenList(const Client& client);

}  // namespace ui
