/*
 * Answers hero lookups from the static tables, nearly all by a single key. A key without a row
 * gives an empty optional, a JSON null or an empty list, depending on the reader.
 */
#include "libs/model/HeroModel.hpp"

namespace libs::model {

std::optional<platform::Row> HeroModel::getSkill(int skillId) const {
    return selectFirst({.from = "t_SDSkill", .equal = {{"id", skillId}}});
}

std::optional<platform::Row> HeroModel::getBuff(int effectId) const {
    return selectFirst({.from = "t_SDEffect", .equal = {{"id", effectId}}});
}

std::optional<platform::Row> HeroModel::getMilitary(int troopTypeId) const {
    return selectFirst({.from = "t_SDMilitary", .equal = {{"id", troopTypeId}}});
}

// Fetches just the one column, where getMilitary reads the whole row of the same table.
nlohmann::json HeroModel::getPopuValue(int troopTypeId) const {
    return selectValue({.from = "t_SDMilitary", .columns = "popuvalue", .equal = {{"id", troopTypeId}}},
                       "popuvalue");
}

// The column is renamed in the result, so callers must read `dispatchers`; `dispatchres` is not a
// key of the returned row.
std::optional<platform::Row> HeroModel::getDispatchRate(int heroLevel) const {
    return selectFirst(
        {.from = "t_SDHeroLevel", .columns = "dispatchres AS dispatchers", .equal = {{"lv", heroLevel}}});
}

std::optional<platform::Row> HeroModel::getDispatchPrice(int coinActionId) const {
    return selectFirst({.from = "t_SDCoin", .equal = {{"type", coinActionId}}});
}

// Both joins are inner, so a hero lacking a name or a level-1 class row is left out. The stats are
// summed in SQL: a hero stat0 of 40 with a class stat0 of 10 comes back as 50. Ordering by rowid
// is explicit because a join alone promises no order.
platform::Rows HeroModel::getNamedHero(int raceId) const {
    return select({.from = "t_SDNamedHero h JOIN t_SDNamedHeroName n ON n.id = h.id "
                           "JOIN t_SDHeroClass c ON c.classid = h.classid AND c.lv = 1",
                   .columns =
                       "h.id, n.hname, h.raceid, h.classid, h.rate, h.faceid, h.stat0 + c.stat0 AS stat0, "
                       "h.stat1 + c.stat1 AS stat1, h.skill0, h.challenge, h.price, h.pricepoint",
                   .equal = {{"h.raceid", raceId}},
                   .asc = {"h.rowid"}});
}

std::optional<platform::Row> HeroModel::getHeroBattleSkill(int skillId) const {
    return selectFirst({.from = "t_SDHeroBattleSkill", .equal = {{"id", skillId}}});
}

platform::Rows HeroModel::getHeroBattleSkillAll() const {
    return select({.from = "t_SDHeroBattleSkill"});
}

}  // namespace libs::model
