/*
 * Queries the static tables behind the trade market: the goods joined with their texts, and the
 * scalar rows for the tax and price limits, which share one lookup by name.
 */
#include "libs/model/TradeModel.hpp"

namespace libs::model {

platform::Rows TradeModel::getRfeatureList() const {
    // The text columns are named one by one, not taken with t.*, so that the text's id does not
    // collide with the item's.
    return select({.from = "t_sdshopitem i INNER JOIN t_sdtext t ON i.id = t.id",
                   .columns = "i.*, t.type AS type, t.name AS name, t.desc1 AS desc1, t.desc2 AS desc2",
                   .equal = {{"t.type", "RFEATURE"}}});
}

std::optional<platform::Row> TradeModel::getRfeatureName(int goodsId) const {
    return selectFirst(
        {.from = "t_sdtext", .columns = "name", .equal = {{"type", "RFEATURE"}, {"id", goodsId}}});
}

// Gives the whole row, so a missing constant can be told from a stored null.
std::optional<platform::Row> TradeModel::scalar(const char* name) const {
    return selectFirst({.from = "t_SDScalar", .equal = {{"name", name}}});
}

std::optional<platform::Row> TradeModel::getTradeTax() const {
    return scalar("TradeTax");
}

std::optional<platform::Row> TradeModel::getTradePriceMax() const {
    return scalar("TradePriceMax");
}

std::optional<platform::Row> TradeModel::getTradePriceMin() const {
    return scalar("TradePriceMin");
}

}  // namespace libs::model
