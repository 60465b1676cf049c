/*
 * Builds one confirmation record per gem-paid action and prices it from the coin table. The
 * constructor copies the fixed definitions and descriptions into the records, then init joins each
 * record to a price by its action id and rebuilds its text. Running init again follows new table
 * prices in orgCost, while a cost that is already set stays.
 */
#include "libs/enum/MagicGemType.hpp"

#include <map>
#include <optional>
#include <utility>

#include "cls/utils/JsonRead.hpp"
#include "libs/enum/CoinAct.hpp"

namespace libs::enum_ {

namespace {

struct Def {
    MagicGemType::Key key;
    std::string_view name;
    int id;
    std::string_view descKey;
};

// Each key needs exactly one row here, since the constructor fills only the records these rows
// name. The row order is free because records are stored by key.
constexpr std::array<Def, MagicGemType::kKeyCount> kDefs{{
    {MagicGemType::ARRANGE, "ARRANGE", CoinAct::CT_ARRANGE, "MAGICGEM_ARRANGE"},
    {MagicGemType::DONATE, "DONATE", CoinAct::CT_DONATE, "MAGICGEM_DONATE"},
    {MagicGemType::PATROL, "PATROL", CoinAct::CT_PATROL, "MAGICGEM_PATROL"},
    {MagicGemType::STAMINA, "STAMINA", CoinAct::StaminaFull, "MAGICGEM_STAMINA"},
    {MagicGemType::AREASEARCH, "AREASEARCH", CoinAct::ResetRegionMap, "MAGICGEM_AREASEARCH"},
    {MagicGemType::VISITHERO, "VISITHERO", CoinAct::ResetVisitHero, "MAGICGEM_VISITHERO"},
    {MagicGemType::STAMINA_COIN_1, "STAMINA_COIN_1", CoinAct::Stamina1, "MAGICGEM_STAMINA"},
    {MagicGemType::STAMINA_COIN_2, "STAMINA_COIN_2", CoinAct::Stamina2, "MAGICGEM_STAMINA"},
    {MagicGemType::STAMINA_COIN_3, "STAMINA_COIN_3", CoinAct::Stamina3, "MAGICGEM_STAMINA"},
    {MagicGemType::STAMINA_COIN_4, "STAMINA_COIN_4", CoinAct::Stamina4, "MAGICGEM_STAMINA"},
    {MagicGemType::STAMINA_COIN_5, "STAMINA_COIN_5", CoinAct::Stamina5, "MAGICGEM_STAMINA"},
    {MagicGemType::STAMINA_COIN_6, "STAMINA_COIN_6", CoinAct::Stamina6, "MAGICGEM_STAMINA"},
}};

// Treats a missing column, a non-number and a negative number alike, as no value.
std::optional<int> wholeNumber(const nlohmann::json& row, const char* column) {
    if (!row.is_object()) return std::nullopt;
    const auto it = row.find(column);
    if (it == row.end() || !it->is_number()) return std::nullopt;
    const auto value = cls::utils::toInt(*it);
    if (!value || *value < 0) return std::nullopt;
    return value;
}

// The price of every action id, read by the type column so the stored order of the rows does not matter.
std::map<int, int> pricesByType(const nlohmann::json& rows) {
    std::map<int, int> prices;
    if (!rows.is_array()) return prices;
    for (const nlohmann::json& row : rows) {
        const std::optional<int> type = wholeNumber(row, "type");
        const std::optional<int> coin = wholeNumber(row, "coin");
        // A row needs both columns to count, and emplace keeps the first row when a type repeats.
        if (type && coin) prices.emplace(*type, *coin);
    }
    return prices;
}

}  // namespace

MagicGemType::MagicGemType(TextSource texts, StaticRows rows)
    : texts_(std::move(texts)), rows_(std::move(rows)) {
    for (const Def& def : kDefs) {
        MagicGemRecord& record = records_[def.key];
        record.name = def.name;
        record.id = def.id;
        record.descKey = def.descKey;
        record.desc = texts_.getDesc("UI", def.descKey);
    }
    // The names of unpriced records are dropped here; a caller that wants them calls init again.
    init();
}

std::vector<std::string_view> MagicGemType::init() {
    const std::map<int, int> prices = pricesByType(rows_(kCoinPriceReader));
    std::vector<std::string_view> unpriced;
    for (MagicGemRecord& record : records_) {
        const auto price = prices.find(record.id);
        if (price == prices.end()) {
            unpriced.push_back(record.name);
        } else {
            record.orgCost = price->second;
            // With a price of 10 at first and 12 later, cost stays 10 and orgCost becomes 12. A
            // price of 0 leaves cost open for a later init.
            if (record.cost == 0) record.cost = price->second;
        }
        // The cost comes first and the description second. The text is rebuilt for unpriced
        // records too, with the cost they already have.
        const std::array<std::string, 2> values{std::to_string(record.cost), record.desc};
        record.str = texts_.getDesc("UI", "MAGICGEM_BASE", values);
    }
    return unpriced;
}

}  // namespace libs::enum_
