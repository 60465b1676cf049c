/*
 * Reads the town level limit and the forbidden name words from static tables.
 */
#include "libs/model/MainModel.hpp"

namespace libs::model {

std::optional<platform::Row> MainModel::getMaxLevel() const {
    return selectFirst({.from = "t_SDScalar", .equal = {{"name", "TOWN_LV_MAX"}}});
}

// No condition is set, so the whole table is returned.
platform::Rows MainModel::getYog() const {
    return select({.from = "t_SDYog"});
}

}  // namespace libs::model
