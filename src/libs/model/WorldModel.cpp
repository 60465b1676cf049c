/*
 * Answers questions about the world map from static tables: single region rows, the regions a race
 * can expand into next, and the stages of an expansion war. The search for expandable regions
 * combines a query with a filter in code, while the stage list is assembled by one joined query.
 */
#include "libs/model/WorldModel.hpp"

#include <algorithm>

#include "cls/utils/JsonRead.hpp"

namespace libs::model {

std::optional<platform::Row> WorldModel::getWorld(int regionId) const {
    return selectFirst({.from = "t_SDWorld", .equal = {{"regionid", regionId}}});
}

std::optional<platform::Row> WorldModel::getWorldRace(int raceId, int regionId) const {
    return selectFirst({.from = "t_SDWorldRace", .equal = {{"raceid", raceId}, {"regionid", regionId}}});
}

std::vector<int> WorldModel::getExpandable(int raceId, const std::vector<int>& ownedRegionIds) const {
    std::vector<int> regions;
    // No owned region can meet a requirement, and the IN list below would have no elements.
    if (ownedRegionIds.empty()) return regions;
    const platform::Rows rows =
        select({.from = "t_SDWorldRace",
                .columns = "regionid",
                .equal = {{"raceid", raceId}},
                .inList = {{"reqregionid",
                            std::vector<nlohmann::json>(ownedRegionIds.begin(), ownedRegionIds.end())}}});
    for (const platform::Row& row : rows) {
        const int region = cls::utils::jsonInt32(row, "regionid", -1);
        const bool owned =
            std::find(ownedRegionIds.begin(), ownedRegionIds.end(), region) != ownedRegionIds.end();
        // The query checks only that the required region is owned, not whether the target is. With
        // regions 1 and 2 owned, a row that opens 2 from 1 is dropped here, while one that opens 3
        // from 2 is kept.
        if (!owned) regions.push_back(region);
    }
    return regions;
}

platform::Rows WorldModel::getExpList(int regionId, int expansion) const {
    // The reward row is matched on dif and pointid without the region. The class row needs both
    // class and level to match, or each stage would repeat for every level of its NPC's class. The
    // text joins on the NPC id alone, which is why the type filter is needed, and "desc" is quoted
    // because DESC is an SQL keyword.
    return select({.from = "t_SDExpansionNpc n "
                           "INNER JOIN t_SDExpansion e ON e.dif = n.dif AND e.pointid = n.pointid "
                           "INNER JOIN t_SDNpc p ON p.id = n.npcid2 "
                           "INNER JOIN t_SDText t ON t.id = n.npcid2 "
                           "INNER JOIN t_SDHeroClass c ON c.classid = p.classid AND c.lv = p.lv",
                   .columns = "n.pointid AS pointid, n.npcid2 AS npcid, e.rew0 AS rew0, e.rew1 AS rew1, "
                              "e.rew2 AS rew2, p.faceid AS faceid, p.lv AS lv, p.stat0 + c.stat0 AS stat0, "
                              "p.stat1 + c.stat1 AS stat1, p.leadership AS leadership, t.name AS name, "
                              "t.desc1 AS \"desc\"",
                   .equal = {{"n.regionid", regionId}, {"n.dif", expansion}, {"t.type", "NPC"}},
                   .asc = {"n.pointid"}});
}

nlohmann::json WorldModel::getMaxLevelEXP() const {
    return selectValue({.from = "t_SDScalar", .equal = {{"name", "TOWN_LV_MAX_EXP"}}}, "val");
}

nlohmann::json WorldModel::getMaxLevelINIT() const {
    return selectValue({.from = "t_SDScalar", .equal = {{"name", "TOWN_LV_MAX_INIT"}}}, "val");
}

}  // namespace libs::model
