#pragma once

#include <span>
#include <string>
#include <string_view>

namespace libs::enum_ {

// The tabs of the popup frame. Screens compare tabs by value.
enum class TabType {
    TROOP,
    ITEM,
    EXPANSIONWAR,
    INFO,
    BUFF,
    VIP,
    SYSTEM,
    MAILITEM,
    RECEIVE,
    SEND,
    WRITE,
    FRIEND,
    FRIENDTALPO,
    FRIENDREQUESTED,
    ALL,
    GUILD,
    WHISPER,
    CITY,
    BATTLE,
    HERO,
    ALCHEMY,
    ETC,
    TRADE_PURCHASE,
    TRADE_BUY_LIST,
    TRADE_SALE,
    TRADE_SELL_LIST,
    QUEST_COMPLETE,
    QUEST_PROCEED
};

struct TabDef {
    TabType tab;
    std::string_view id;
};

// The tab's id, a lower-case word.
std::string_view tabId(TabType tab);
// The "UI" text that captions the tab: its id in upper case.
std::string tabCaptionKey(TabType tab);
std::span<const TabDef> tabDefs();

}  // namespace libs::enum_
