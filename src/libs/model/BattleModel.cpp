/*
 * Reads battle figures from the static troop and skill tables.
 */
#include "libs/model/BattleModel.hpp"

#include "cls/utils/JsonRead.hpp"

namespace libs::model {

std::map<int, double> BattleModel::getPopuvalue() const {
    std::map<int, double> values;
    // Keyed by troop id; if an id came twice, the later row would win.
    for (const auto& row : select({.from = "t_SDMilitary", .columns = "id, popuvalue"}))
        values[cls::utils::jsonInt32(row, "id")] = cls::utils::jsonNumber(row, "popuvalue");
    return values;
}

// Hands back the raw JSON value, so callers must handle its type themselves.
nlohmann::json BattleModel::getAttackType(int troopTypeId) const {
    return selectValue({.from = "t_SDMilitary", .columns = "otype", .equal = {{"id", troopTypeId}}}, "otype");
}

platform::Rows BattleModel::getBattleSkillAni() const {
    return select({.from = "t_SDBattleSkill", .columns = "id, ani"});
}

}  // namespace libs::model
