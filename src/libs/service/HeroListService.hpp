#pragma once

#include <optional>
#include <string>

#include "libs/model/HeroModel.hpp"
#include "libs/service/BattleService.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The hero roster: default hero, renaming, dismissal, formation, troop drafting and the hero list, the
// battles it starts (forwarded to the battle service, whose callback record they share), and the static
// reads of skills, effects and troop types.
class HeroListService : public GameService {
  public:
    HeroListService(const libs::model::ModelContext& context, BattleService& battles)
        : model_(context), battles_(battles) {}

    // "SetDefHero": hero id. The reply on success, else the code.
    void setDefHero(int heroId, ServiceCallback callback);
    // "RenameHero": hero id, name (the wire order agreed with the server for its keyed values). {User,
    // Heroes} on success, else the code.
    void renameHero(int heroId, const std::string& name, ServiceCallback callback);
    // "FireHero": hero id. {User, Heroes} on success, else the code.
    void fireHero(int heroId, ServiceCallback callback);
    // "Form": the troop-id text of the nine formation cells (`formationIds`), hero id (the agreed wire order
    // of its keyed values: mIds, heroId). {User, Heroes} on success, else the code.
    void form(int heroId, const std::string& mIds, ServiceCallback callback);
    // "GetDraftable" (no values), "GetResourceDraft" and "Draft" (hero id), "GetHeroes" (no values, a bare
    // list of heroes): the reply as it came.
    void getDraftable(ServiceCallback callback);
    void getResourceDraft(int heroId, ServiceCallback callback);
    void draft(int heroId, ServiceCallback callback);
    void getHeroes(ServiceCallback callback);

    // The battles the roster starts, as the battle service sends them.
    void war(int heroId, int regionId, int mapPointId, ServiceCallback callback) {
        battles_.war(heroId, regionId, mapPointId, std::move(callback));
    }
    void warExp(int heroId, ServiceCallback callback) { battles_.warExp(heroId, std::move(callback)); }
    void warChallenge(int heroId, ServiceCallback callback) {
        battles_.warChallenge(heroId, std::move(callback));
    }
    void arenaBattle(ServiceCallback callback) { battles_.arenaBattle(std::move(callback)); }
    void baseWarBattle(ServiceCallback callback) { battles_.baseWarBattle(std::move(callback)); }

    // The troop type ids of a hero's nine formation cells (`MilFormed`, cells 1 to 9 in order) joined with
    // "|"; a missing cell counts as 0.
    static std::string formationIds(const nlohmann::json& milFormed);

    std::optional<platform::Row> getSkill(int skillId) const { return model_.getSkill(skillId); }
    std::optional<platform::Row> getBuff(int effectId) const { return model_.getBuff(effectId); }
    std::optional<platform::Row> getMilitary(int troopTypeId) const {
        return model_.getMilitary(troopTypeId);
    }
    nlohmann::json getPopuValue(int troopTypeId) const { return model_.getPopuValue(troopTypeId); }

  private:
    libs::model::HeroModel model_;
    BattleService& battles_;
};

}  // namespace libs::service
