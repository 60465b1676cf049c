#pragma once

class Client;

namespace ui {

// Registers the five tabs of the mail window (sharing one mail service, so every tab sees a command in
// flight), the chat screen and the settings screen.
void registerMailChatOptionScenes(Client& client);

}  // namespace ui
