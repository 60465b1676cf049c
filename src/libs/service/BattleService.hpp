#pragma once

#include <map>
#include <optional>
#include <vector>

#include "libs/model/BattleModel.hpp"
#include "libs/model/HeroModel.hpp"
#include "libs/model/NPCModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The battle commands, the expansion order, and the static reads of the battle replay. A battle command
// hands its callback a `BattleReply` {Data, User, Heroes} on success (Data is the `BattleRecord` to replay),
// else the code.
class BattleService : public GameService {
  public:
    explicit BattleService(const libs::model::ModelContext& context)
        : model_(context), heroModel_(context), npcModel_(context) {}

    // "War": hero id, region id, map point id (the tapped point's index on the region map, from 0).
    void war(int heroId, int regionId, int mapPointId, ServiceCallback callback);
    // "WarExp": hero id (the battle of the expansion chain).
    void warExp(int heroId, ServiceCallback callback);
    // "WarChallenge": hero id (the next gateway stage).
    void warChallenge(int heroId, ServiceCallback callback);
    // "WarBigWar": one value, the corps' three hero ids (commander, aide, advisor) joined with "|".
    void warBigWar(const std::vector<int>& heroIds, ServiceCallback callback);
    // "ArenaBattle", "BaseWarBattle": no values.
    void arenaBattle(ServiceCallback callback);
    void baseWarBattle(ServiceCallback callback);
    // "Expand": region id. "ExpandCancel": no values. Both hand the reply on as it came (null as nothing).
    void expand(int regionId, ServiceCallback callback);
    void expCancel(ServiceCallback callback);

    // The NPC row with its "NPC" texts (the replay shows `name` for an NPC opponent).
    std::optional<platform::Row> getNPC(int npcId) const { return npcModel_.getNPC(npcId); }
    // Troop type id to the leadership one unit takes.
    std::map<int, double> getPopuvalue() const { return model_.getPopuvalue(); }
    // The attack type of a troop type; null for a type without a row.
    nlohmann::json getAttackType(int troopTypeId) const { return model_.getAttackType(troopTypeId); }
    platform::Rows getBattleSkillAni() const { return model_.getBattleSkillAni(); }
    std::optional<platform::Row> getHeroBattleSkill(int skillId) const {
        return heroModel_.getHeroBattleSkill(skillId);
    }
    platform::Rows getHeroBattleSkillAll() const { return heroModel_.getHeroBattleSkillAll(); }

  private:
    libs::model::BattleModel model_;
    libs::model::HeroModel heroModel_;
    libs::model::NPCModel npcModel_;
};

}  // namespace libs::service
