#pragma once

class Client;

namespace ui {

// Registers the scenes between the account login and the town: the server choice and character creation.
void registerEnterScenes(Client& client);

}  // namespace ui
