#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "libs/enum/StaticRows.hpp"
#include "libs/enum/TextSource.hpp"

namespace libs::enum_ {

// The confirmation of a gem-paid action with its price.
struct MagicGemRecord {
    std::string_view name;
    int id = 0;                // the CoinAct id, also the type of its coin-table row
    std::string_view descKey;  // "UI" text of the description
    std::string desc;          // read once, when the table is built
    int cost = 0;              // price in magic gems, fixed by the first init that finds its row
    int orgCost = 0;           // the coin table's price at the last init
    std::string str;           // the confirmation text
};

// The gem confirmations. Their prices come from the coin table, whose row of type n prices action id n.
class MagicGemType {
  public:
    enum Key : std::uint8_t {
        ARRANGE,
        DONATE,
        PATROL,
        STAMINA,
        AREASEARCH,
        VISITHERO,
        STAMINA_COIN_1,
        STAMINA_COIN_2,
        STAMINA_COIN_3,
        STAMINA_COIN_4,
        STAMINA_COIN_5,
        STAMINA_COIN_6,
        kKeyCount
    };

    // The static reader that gives every row of the coin table (type, coin, cnt, coinprice).
    static constexpr std::string_view kCoinPriceReader = "ShopService.getCoinPrice";

    // Reads the descriptions and runs init.
    MagicGemType(TextSource texts, StaticRows rows);

    // Refreshes every record from the coin table: sets orgCost, sets cost while it is still 0, and rebuilds
    // str from the "UI" description "MAGICGEM_BASE" filled with cost and desc. Gives the names of the records
    // whose price row is missing or malformed; those keep their cost.
    std::vector<std::string_view> init();

    const MagicGemRecord& operator[](Key key) const { return records_[key]; }
    std::span<const MagicGemRecord> records() const { return records_; }

  private:
    TextSource texts_;
    StaticRows rows_;
    std::array<MagicGemRecord, kKeyCount> records_;
};

}  // namespace libs::enum_
