#pragma once

class Client;

namespace libs::utils {
class LoginRoad;
}

namespace ui {

// Registers the scenes of the way into the game: the splash, the account and messenger login scenes, the
// event-notice page, and the event page and opponents list.
void registerLoginScenes(Client& client, libs::utils::LoginRoad& road);

}  // namespace ui
