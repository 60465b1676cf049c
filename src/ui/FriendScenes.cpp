/*
 * Registers the three friend popups as scenes through registerClientScene, with nothing shared
 * between them here beyond the client each is given.
 */
#include "ui/FriendScenes.hpp"

#include "Client.hpp"
#include "ui/SceneRegistration.hpp"
#include "ui/popup/FriendList.hpp"
#include "ui/popup/FriendRequestedList.hpp"
#include "ui/popup/FriendTalpoList.hpp"

namespace ui {

void registerFriendScenes(Client& client) {
    registerClientScene<popup::FriendList>(client);
    registerClientScene<popup::FriendRequestedList>(client);
    registerClientScene<popup::FriendTalpoList>(client);
}

}  // namespace ui
