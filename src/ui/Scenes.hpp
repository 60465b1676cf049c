#pragma once

class Client;

namespace ui {

// Registers every scene of the client with the scene manager, under its module path ("ui.popup.Shop").
void registerScenes(Client& client);

}  // namespace ui
