/*
 * Turns a popup tab into its text id by using the enum's value as an index into one constant
 * table, so no search is needed. The caption key is derived from that id, and a compile-time check
 * ties the table's order to the enum.
 */
#include "libs/enum/TabType.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace libs::enum_ {

namespace {

constexpr std::array<TabDef, 28> kTabs{{
    {TabType::TROOP, "troop"},
    {TabType::ITEM, "item"},
    {TabType::EXPANSIONWAR, "expansionwar"},
    {TabType::INFO, "town_info"},
    {TabType::BUFF, "town_buff"},
    {TabType::VIP, "vip"},
    {TabType::SYSTEM, "mail_friend"},
    {TabType::MAILITEM, "mail_item"},
    {TabType::RECEIVE, "mail_receive"},
    {TabType::SEND, "mail_send"},
    {TabType::WRITE, "mail_write"},
    {TabType::FRIEND, "friend_list"},
    {TabType::FRIENDTALPO, "talpofriend_list"},
    {TabType::FRIENDREQUESTED, "friend_request"},
    {TabType::ALL, "chatl_all"},
    {TabType::GUILD, "chatl_guild"},
    {TabType::WHISPER, "chatl_whisper"},
    {TabType::CITY, "shop_city"},
    {TabType::BATTLE, "shop_battle"},
    {TabType::HERO, "shop_hero"},
    {TabType::ALCHEMY, "shop_alchemy"},
    {TabType::ETC, "shop_etc"},
    {TabType::TRADE_PURCHASE, "trade_buy"},
    {TabType::TRADE_BUY_LIST, "trade_buy_list"},
    {TabType::TRADE_SALE, "trade_sell"},
    {TabType::TRADE_SELL_LIST, "trade_sell_list"},
    {TabType::QUEST_COMPLETE, "quest_complete"},
    {TabType::QUEST_PROCEED, "quest_proceed"},
}};

// TROOP has value 0 and must sit at index 0, ITEM at 1, and so on. A row left out shifts the ones
// after it and fails the build. Only table rows are walked, so a new tab needs its row and a
// larger array size.
constexpr bool tabsFollowDeclaredOrder() {
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        if (static_cast<std::size_t>(kTabs[i].tab) != i) return false;
    }
    return true;
}
static_assert(tabsFollowDeclaredOrder(), "kTabs must list the tabs in their declared order");

}  // namespace

// tab must be a declared enumerator, since its value is the index as it stands.
std::string_view tabId(TabType tab) {
    return kTabs[static_cast<std::size_t>(tab)].id;
}

std::string tabCaptionKey(TabType tab) {
    std::string key(tabId(tab));
    // The lambda takes unsigned char because toupper is undefined for negative values. Underscores
    // pass unchanged: "mail_item" gives "MAIL_ITEM".
    std::ranges::transform(key, key.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return key;
}

std::span<const TabDef> tabDefs() {
    return kTabs;
}

}  // namespace libs::enum_
