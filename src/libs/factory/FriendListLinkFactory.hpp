#pragma once

#include <memory>

namespace libs::utils {
class MyLink;
}

namespace libs::factory {

// Opens the friends screen that fits the store type of the build.
class FriendListLink {
  public:
    virtual ~FriendListLink() = default;
    virtual void goLink() = 0;
};

// Store type 5 opens the Talpo friends tab; every other store type (2 among them) the in-game friend list.
std::unique_ptr<FriendListLink> friendListLinkFactory(int storeType, libs::utils::MyLink& myLink);

}  // namespace libs::factory
