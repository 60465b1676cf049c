#pragma once

#include <memory>
#include <string>

#include "libs/enum/TabType.hpp"
#include "ui/control/BasePopup.hpp"

class Client;

namespace ui::popup {

// The tab row and title every friend tab builds into its frame: the messenger-friends tab (messenger
// edition only), the friends tab and the requests tab, the screen's own tab active and each other one going
// to its scene. The requests tab may carry the badge of the unseen requests (`NewsCnt[4]`): added when the
// row is built, even at 0; a later refresh updates it or takes it away for good.
class FriendWindow {
  public:
    static constexpr double kTitleWidth = 200;
    // `NewsCnt` entry 4: the unseen friend requests.
    static constexpr std::size_t kRequestCount = 3;

    explicit FriendWindow(Client& client) : client_(client) {}

    void build(control::BasePopup& frame, libs::enum_::TabType own, bool requestsBadge);
    void updateBadge();
    // The title bar with the "UI" text of the key.
    void addTitle(control::BasePopup& frame, const std::string& titleKey) const;
    control::PopupTab* requestsTab() const { return requests_.get(); }

    static bool hasMessengerTab(const Client& client);
    static int unseenRequests(const Client& client);

  private:
    void go(libs::enum_::TabType tab) const;

    Client& client_;
    std::shared_ptr<control::PopupTab> requests_;
};

}  // namespace ui::popup
