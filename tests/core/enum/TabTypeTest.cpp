/*
 * Checks the table that gives each TabType a string id and a caption key. Chosen rows are compared
 * with literals, then a sweep over tabDefs() checks every id for uniqueness and spelling.
 */
#include "libs/enum/TabType.hpp"

#include <gtest/gtest.h>

#include <set>

namespace libs::enum_ {
namespace {

struct TabCase {
    TabType tab;
    std::string_view id;
    std::string_view captionKey;
};

class TabTypeRowTest : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabTypeRowTest, IdAndCaptionKeyMatchTheTable) {
    const TabCase& c = GetParam();
    EXPECT_EQ(tabId(c.tab), c.id);
    EXPECT_EQ(tabCaptionKey(c.tab), c.captionKey);
}

// The enumerator name does not determine the id: INFO is "town_info" and TRADE_PURCHASE is
// "trade_buy". In these rows the caption key is the id in upper case.
INSTANTIATE_TEST_SUITE_P(
    Rows, TabTypeRowTest,
    ::testing::Values(TabCase{TabType::TROOP, "troop", "TROOP"},
                      TabCase{TabType::EXPANSIONWAR, "expansionwar", "EXPANSIONWAR"},
                      TabCase{TabType::INFO, "town_info", "TOWN_INFO"},
                      TabCase{TabType::SYSTEM, "mail_friend", "MAIL_FRIEND"},
                      TabCase{TabType::FRIENDTALPO, "talpofriend_list", "TALPOFRIEND_LIST"},
                      TabCase{TabType::ALL, "chatl_all", "CHATL_ALL"},
                      TabCase{TabType::HERO, "shop_hero", "SHOP_HERO"},
                      TabCase{TabType::TRADE_PURCHASE, "trade_buy", "TRADE_BUY"},
                      TabCase{TabType::TRADE_SELL_LIST, "trade_sell_list", "TRADE_SELL_LIST"},
                      TabCase{TabType::QUEST_PROCEED, "quest_proceed", "QUEST_PROCEED"}));

TEST(TabTypeTable, IdsAreUniqueLowerCaseWords) {
    std::set<std::string_view> ids;
    for (const TabDef& def : tabDefs()) {
        // Looking up each row's own tab must lead back to that row; a tab listed twice with
        // different ids would fail here.
        EXPECT_EQ(tabId(def.tab), def.id);
        EXPECT_TRUE(ids.insert(def.id).second) << def.id;
        EXPECT_FALSE(def.id.empty());
        // Digits, spaces and capitals are rejected; only a to z and the underscore pass.
        for (char c : def.id) EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '_') << def.id;
    }
    EXPECT_EQ(ids.size(), 28u);
}

}  // namespace
}  // namespace libs::enum_
