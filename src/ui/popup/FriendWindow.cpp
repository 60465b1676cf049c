/*
 * Builds the tab row for a friend screen, keeps hold of the requests tab and later refreshes the
 * notice on it from the user record. build must run before updateBadge has anything to work on;
 * navigation goes through the client's link object.
 */
#include "ui/popup/FriendWindow.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/factory/StoreTypeFactory.hpp"
#include "ui/popup/TabWindowTitle.hpp"

namespace ui::popup {

using libs::enum_::TabType;

void FriendWindow::build(control::BasePopup& frame, TabType own, bool requestsBadge) {
    std::vector<TabType> order;
    if (hasMessengerTab(client_)) order.push_back(TabType::FRIENDTALPO);
    order.push_back(TabType::FRIEND);
    order.push_back(TabType::FRIENDREQUESTED);
    for (const TabType tab : order) {
        // The screen's own tab gets no tap handler. The others capture this, so the FriendWindow
        // must outlive their handlers.
        auto added = tab == own ? frame.addTab(tab) : frame.addTab(tab, [this, tab] { go(tab); });
        if (tab == TabType::FRIENDREQUESTED) requests_ = added;
    }
    if (requestsBadge && requests_) requests_->addNotice(unseenRequests(client_));
}

void FriendWindow::updateBadge() {
    // Does nothing without a notice, so a badge removed at 0 isn't brought back here when requests
    // arrive later.
    if (!requests_ || !requests_->getHaveNotice()) return;
    const int unseen = unseenRequests(client_);
    if (unseen == 0)
        requests_->removeNotice();
    else
        requests_->updateNotice(unseen);
}

void FriendWindow::addTitle(control::BasePopup& frame, const std::string& titleKey) const {
    tab_window::addTitle(client_, frame, titleKey, kTitleWidth);
}

bool FriendWindow::hasMessengerTab(const Client& client) {
    return libs::factory::StoreTypeFactory::isGoogleMarket(client.application.constant.STORE_TYPE);
}

int FriendWindow::unseenRequests(const Client& client) {
    const auto& counts = cls::utils::jsonArray(client.masterData.User, "NewsCnt");
    // Index 3 is the fourth entry; an array of three or fewer counts as no unseen requests.
    return kRequestCount < counts.size() ? cls::utils::asInt(counts[kRequestCount]) : 0;
}

void FriendWindow::go(TabType tab) const {
    auto& link = client_.myLink;
    if (tab == TabType::FRIENDTALPO)
        link.goFriendTalpoList();
    else if (tab == TabType::FRIEND)
        link.goFriendListTab();
    else
        link.goFriendRequestedList();
}

}  // namespace ui::popup
