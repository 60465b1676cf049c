#pragma once

#include <array>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "libs/enum/TabType.hpp"
#include "libs/service/NewsService.hpp"
#include "ui/control/BasePopup.hpp"

class Client;

namespace ui::popup {

// The tab bar every mail screen shares: the five tabs in order, the screen's own one active, each other one
// going to its screen unless a mail command is in flight, and the unread badges of the first three tabs.
// Badges are added only when the bar is built; later shows update or remove them.
class NewsTabs {
  public:
    static constexpr std::array<libs::enum_::TabType, 5> kOrder{
        libs::enum_::TabType::SYSTEM, libs::enum_::TabType::MAILITEM, libs::enum_::TabType::RECEIVE,
        libs::enum_::TabType::SEND, libs::enum_::TabType::WRITE};
    // Tabs 1 to 3 carry the unread counts `NewsCnt[1]` to `[3]`.
    static constexpr std::size_t kCountedTabs = 3;
    static constexpr double kTitleWidth = 170;

    NewsTabs(Client& client, const libs::service::NewsService& service)
        : client_(client), service_(service) {}

    // The tab bar and the title bar with the "UI" text as title.
    void build(control::BasePopup& frame, libs::enum_::TabType own, const std::string& titleKey);
    void updateBadges();

    // The unread count of a tab by its place (0 for the system tab), 0 when the record has none.
    static int count(const nlohmann::json& user, std::size_t tab);
    static void zeroCount(nlohmann::json& user, std::size_t tab);

  private:
    void go(libs::enum_::TabType tab) const;

    Client& client_;
    const libs::service::NewsService& service_;
    std::array<std::shared_ptr<control::PopupTab>, kOrder.size()> tabs_;
};

}  // namespace ui::popup
