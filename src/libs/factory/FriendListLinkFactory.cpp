/*
 * Chooses, by store type, which tab of MyLink a friends button opens, and hides the choice behind
 * one goLink call. Both links do nothing until goLink is called.
 */
#include "libs/factory/FriendListLinkFactory.hpp"

#include "libs/utils/myLink.hpp"
#include "platform/log/Logger.hpp"

namespace libs::factory {

namespace {

// Holds a reference and owns nothing, so the MyLink passed to the factory must outlive the link;
// the same goes for the Talpo link.
class InGameFriendListLink : public FriendListLink {
  public:
    explicit InGameFriendListLink(libs::utils::MyLink& myLink) : myLink_(myLink) {}
    void goLink() override { myLink_.goFriendListTab(); }

  private:
    libs::utils::MyLink& myLink_;
};

class TalpoFriendListLink : public FriendListLink {
  public:
    explicit TalpoFriendListLink(libs::utils::MyLink& myLink) : myLink_(myLink) {}
    void goLink() override { myLink_.goFriendTalpoList(); }

  private:
    libs::utils::MyLink& myLink_;
};

}  // namespace

std::unique_ptr<FriendListLink> friendListLinkFactory(int storeType, libs::utils::MyLink& myLink) {
    static const platform::Logger log("FriendListLinkFactory");
    log.debug(":: LinkFactory.friendListLinkFactory() ::");
    if (storeType == 5) return std::make_unique<TalpoFriendListLink>(myLink);
    return std::make_unique<InGameFriendListLink>(myLink);
}

}  // namespace libs::factory
