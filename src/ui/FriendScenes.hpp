#pragma once

class Client;

namespace ui {

// The friend window's tabs: the friend list, the received requests and the messenger friends.
void registerFriendScenes(Client& client);

}  // namespace ui
