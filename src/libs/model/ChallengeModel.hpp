#pragma once

#include <cstdint>
#include <optional>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// The stages and laps of the gateway and hardcore gateway ladders; their commands are sent through this
// instance.
class ChallengeModel : public GameModel {
  public:
    using GameModel::GameModel;

    static Command challengeStart() { return {"ChallengeStart", {}}; }
    static Command challengeRanking() { return {"ChallengeRanking", {}}; }
    static Command bigWarStart() { return {"BigWarStart", {}}; }
    // The commander's hero id and the corps' leadership (the three heroes' LeadershipMax added).
    static Command getResourceDraftM(int heroId, int64_t leadership) {
        return {"GetResourceDraftM", {heroId, leadership}};
    }
    static Command bigWarRanking() { return {"BigWarRanking", {}}; }

    // The gateway's stages by `pointid`: every stage column (`pointid`, `npcid`, `rew0`..`rew2`), the NPC's
    // `faceid`, `lv`, `leadership`, `milformed`, its `stat0` and `stat1` with its class row's added, and
    // its "NPC" `name`, `desc1`, `desc2`. The row count is the number of stages in a lap.
    platform::Rows getChallengeNPCList() const;
    // The same over the hardcore gateway's stages.
    platform::Rows getHardcoreChallengeNPCList() const;
    // What a gateway lap adds to the stage NPCs (`lv`, `milcnt`, `att`, `def`).
    std::optional<platform::Row> getChallengeDif(int lap) const;
    std::optional<platform::Row> getHardcoreChallengeDif(int lap) const;

  private:
    enum class Ladder { Gateway, Hardcore };
    platform::Rows stageList(Ladder ladder) const;
};

}  // namespace libs::model
