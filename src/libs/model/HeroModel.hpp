#pragma once

#include <optional>
#include <string>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// Heroes' static tables (skills, effects, troop types, dispatch rates and prices, named heroes, battle
// skills); the hero roster's and the hiring commands are sent through this instance.
class HeroModel : public GameModel {
  public:
    using GameModel::GameModel;

    static Command setDefHero(int heroId) { return {"SetDefHero", {heroId}}; }
    // Keyed {heroId, name}; on the wire in the order heroId, name.
    static Command renameHero(int heroId, const std::string& name) { return {"RenameHero", {heroId, name}}; }
    static Command fireHero(int heroId) { return {"FireHero", {heroId}}; }
    // Keyed {mIds, heroId}; on the wire in the order mIds, heroId. `mIds` is the troop type ids of the nine
    // formation cells joined with "|".
    static Command form(const std::string& mIds, int heroId) { return {"Form", {mIds, heroId}}; }
    static Command getDraftable() { return {"GetDraftable", {}}; }
    static Command getResourceDraft(int heroId) { return {"GetResourceDraft", {heroId}}; }
    static Command draft(int heroId) { return {"Draft", {heroId}}; }
    static Command getHeroes() { return {"GetHeroes", {}}; }
    // The flag goes as a text: "true" right after a gem-paid refresh of the visitors, else "false".
    static Command getVisitHeroes(bool force) { return {"GetVisitHeroes", {force ? "true" : "false"}}; }
    static Command hireHero(int visitingHeroId) { return {"HireHero", {visitingHeroId}}; }
    static Command hireNamedHero(int namedHeroId) { return {"HireNamedHero", {namedHeroId}}; }

    // The t_SDSkill row of a skill (`img`).
    std::optional<platform::Row> getSkill(int skillId) const;
    // The t_SDEffect row of an effect (`img`).
    std::optional<platform::Row> getBuff(int effectId) const;
    // The t_SDMilitary row of a troop type (`popuvalue`, `reqid0`, `reqvalue0`, `itemid`, `itemamount`).
    std::optional<platform::Row> getMilitary(int troopTypeId) const;
    // The leadership one unit of a troop type takes; null for a type without a row.
    nlohmann::json getPopuValue(int troopTypeId) const;
    // {dispatchers}: the dispatch yield bonus (`dispatchres`) of a hero level.
    std::optional<platform::Row> getDispatchRate(int heroLevel) const;
    // The t_SDCoin row of a gem-paid action.
    std::optional<platform::Row> getDispatchPrice(int coinActionId) const;
    // The named heroes of a race with their names and their class's level-1 stats added, in stored order:
    // id, hname, raceid, classid, rate, faceid, stat0, stat1, skill0, challenge, price, pricepoint.
    platform::Rows getNamedHero(int raceId) const;
    // The t_SDHeroBattleSkill row of a skill (`reqcnt`, `ani`, `sustainturns`, `special`).
    std::optional<platform::Row> getHeroBattleSkill(int skillId) const;
    // Every hero battle skill, in stored order.
    platform::Rows getHeroBattleSkillAll() const;
};

}  // namespace libs::model
