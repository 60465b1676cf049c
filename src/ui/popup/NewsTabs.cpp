/*
 * Draws the mail window's tab bar and keeps its unread numbers in step with the counts in the
 * user's record. Building the bar stores the tabs, and the later badge pass reads the counts again
 * for those stored tabs. A tap on another screen's tab goes through the client's links.
 */
#include "ui/popup/NewsTabs.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "ui/popup/TabWindowTitle.hpp"

namespace ui::popup {

using libs::enum_::TabType;
using nlohmann::json;

void NewsTabs::build(control::BasePopup& frame, TabType own, const std::string& titleKey) {
    for (std::size_t i = 0; i < kOrder.size(); ++i) {
        const TabType tab = kOrder[i];
        tabs_[i] = tab == own ? frame.addTab(tab) : frame.addTab(tab, [this, tab] { go(tab); });
        if (i < kCountedTabs && tab != own) {
            const int unread = count(client_.masterData.User, i);
            if (unread != 0) tabs_[i]->addNotice(unread);
        }
    }
    tab_window::addTitle(client_, frame, titleKey, kTitleWidth);
}

void NewsTabs::updateBadges() {
    for (std::size_t i = 0; i < kCountedTabs; ++i) {
        // Passes over places not built yet and tabs without a badge, among them the screen's own
        // tab, which `build` gives none.
        if (!tabs_[i] || !tabs_[i]->getHaveNotice()) continue;
        const int unread = count(client_.masterData.User, i);
        if (unread == 0)
            tabs_[i]->removeNotice();
        else
            tabs_[i]->updateNotice(unread);
    }
}

int NewsTabs::count(const json& user, std::size_t tab) {
    const json& counts = cls::utils::jsonArray(user, "NewsCnt");
    return tab < counts.size() ? cls::utils::asInt(counts[tab]) : 0;
}

void NewsTabs::zeroCount(json& user, std::size_t tab) {
    if (!user.is_object()) return;
    // A missing or non-array value becomes an array padded with zeros up to the place: zeroing
    // place 2 of an empty one gives [0, 0, 0].
    json& counts = user["NewsCnt"];
    if (!counts.is_array()) counts = json::array();
    while (counts.size() <= tab) counts.push_back(0);
    counts[tab] = 0;
}

void NewsTabs::go(TabType tab) const {
    if (service_.getActive()) return;
    auto& link = client_.myLink;
    switch (tab) {
        case TabType::SYSTEM:
            link.goNewsSystemTab();
            break;
        case TabType::MAILITEM:
            link.goNewsItem();
            break;
        case TabType::RECEIVE:
            link.goNewsReceive();
            break;
        case TabType::SEND:
            link.goNewsSend();
            break;
        default:
            link.goNewsWrite();
            break;
    }
}

}  // namespace ui::popup
