#pragma once

#include <map>

#include <vector>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// Troop types and unit skills the battle replay reads; the battle commands and "Expand" are sent through this
// instance.
class BattleModel : public GameModel {
  public:
    using GameModel::GameModel;

    static Command war(int heroId, int regionId, int mapPointId) {
        return {"War", {heroId, regionId, mapPointId}};
    }
    static Command warExp(int heroId) { return {"WarExp", {heroId}}; }
    static Command warChallenge(int heroId) { return {"WarChallenge", {heroId}}; }
    // One value: the corps' three hero ids joined with "|".
    static Command warBigWar(const std::vector<int>& heroIds) {
        return {"WarBigWar", {nlohmann::json(heroIds)}};
    }
    static Command arenaBattle() { return {"ArenaBattle", {}}; }
    static Command baseWarBattle() { return {"BaseWarBattle", {}}; }
    static Command expand(int regionId) { return {"Expand", {regionId}}; }
    static Command expandCancel() { return {"ExpandCancel", {}}; }

    // Troop type id to the leadership one unit takes (`popuvalue`), for every troop type.
    std::map<int, double> getPopuvalue() const;
    // The attack type (`otype`) of a troop type; null for a type without a row.
    nlohmann::json getAttackType(int troopTypeId) const;
    // Every unit skill ({id, ani}), in stored order.
    platform::Rows getBattleSkillAni() const;
};

}  // namespace libs::model
