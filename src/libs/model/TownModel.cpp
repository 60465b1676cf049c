/*
 * Reads town art and region feature rows from the static database through the query helpers
 * inherited from GameModel.
 */
#include "libs/model/TownModel.hpp"

namespace libs::model {

nlohmann::json TownModel::getImgLevel(int level) const {
    return selectValue({.from = "t_SDBuildImg", .equal = {{"id", 0}, {"mainlv", level}}}, "img");
}

platform::Rows TownModel::getFeature(int regionId) const {
    // The join is on the id alone, so the type filter is what keeps out texts of other types that
    // share the region's number.
    return select({.from = "t_SDWorld w INNER JOIN t_SDText t ON t.id = w.regionid",
                   .columns = "w.*, t.name AS region",
                   .equal = {{"w.regionid", regionId}, {"t.type", "BASEWAR"}}});
}

platform::Rows TownModel::getFeatureText(const std::vector<int>& ids) const {
    // Returning here avoids a query whose IN list would have no elements.
    if (ids.empty()) return {};
    return select({.from = "t_SDText",
                   .equal = {{"type", "RFEATURE"}},
                   .inList = {{"id", std::vector<nlohmann::json>(ids.begin(), ids.end())}}});
}

}  // namespace libs::model
