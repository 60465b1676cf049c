/*
 * Reads race-war sessions by region, optionally narrowed to one slot, and looks up the region's
 * background in the world table.
 */
#include "libs/model/BWarModel.hpp"

namespace libs::model {

platform::Rows BWarModel::getBWar(int regionId, std::optional<int> slot) const {
    Select query{.from = "t_SDBaseWar", .equal = {{"regionid", regionId}}};
    if (slot) query.equal.emplace_back("id", *slot);
    return select(query);
}

std::optional<platform::Row> BWarModel::getBWarBg(int regionId) const {
    return selectFirst({.from = "t_SDWorld", .columns = "bg", .equal = {{"regionId", regionId}}});
}

}  // namespace libs::model
