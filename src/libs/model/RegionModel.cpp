/*
 * Reads a region's map points and its name from the static data.
 */
#include "libs/model/RegionModel.hpp"

namespace libs::model {

platform::Rows RegionModel::getRegionData(int regionId, std::optional<int> pointType) const {
    Select query{.from = "t_SDRegionMap", .equal = {{"regionid", regionId}}};
    // Tests for presence, not for the value, so a point type of 0 still narrows the query.
    if (pointType) query.equal.emplace_back("ptype", *pointType);
    return select(query);
}

std::optional<platform::Row> RegionModel::getRegionName(int regionId) const {
    return selectFirst({.from = "t_SDRegionName", .equal = {{"regionid", regionId}}});
}

}  // namespace libs::model
