/*
 * Reads the shop's goods and the prices of gem-paid actions.
 */
#include "libs/model/ShopModel.hpp"

namespace libs::model {

// DISTINCT folds an item displayed twice in a category into one row. All joins are inner, so an
// item needs a display row and a "SHOPITEM" text to be listed.
platform::Rows ShopModel::getItemList(int category) const {
    return select({.from = "t_sdshopdisplay d INNER JOIN t_sdshopitem i ON d.itemid = i.id "
                           "INNER JOIN t_sdtext t ON i.id = t.id",
                   .columns = "DISTINCT i.id AS id, i.item1 AS item1, t.name AS name, i.price AS price, "
                              "i.saleprice AS saleprice, i.point AS point, i.amount1 AS amount1, "
                              "d.category AS category, t.desc1 AS desc1",
                   .equal = {{"t.type", "SHOPITEM"}, {"i.service", 1}},
                   .inList = {{"d.category", {category}}}});
}

platform::Rows ShopModel::getCoinPrice() const {
    return select({.from = "t_SDCoin"});
}

}  // namespace libs::model
