/*
 * Lists the stages of both ladders through one shared join that differs only in its stage table,
 * and finds a lap's modifiers by `seq`.
 */
#include "libs/model/ChallengeModel.hpp"

namespace libs::model {

// These are inner joins, so a stage lacking its NPC, "NPC" text or class row at the NPC's level
// drops out and shortens the lap. The type filter keeps other texts with the same id from
// repeating a stage.
platform::Rows ChallengeModel::stageList(Ladder ladder) const {
    const std::string stages = ladder == Ladder::Gateway ? "t_SDChallenge" : "t_SDBigWar";
    return select({.from = stages + " s JOIN t_SDNpc n ON n.id = s.npcid JOIN t_SDText t ON t.id = n.id "
                                    "JOIN t_SDHeroClass c ON c.classid = n.classid AND c.lv = n.lv",
                   .columns = "s.*, n.faceid, n.lv, n.stat0 + c.stat0 AS stat0, n.stat1 + c.stat1 AS stat1, "
                              "n.leadership, n.milformed, t.name, t.desc1, t.desc2",
                   .equal = {{"t.type", "NPC"}},
                   .asc = {"s.pointid"}});
}

platform::Rows ChallengeModel::getChallengeNPCList() const {
    return stageList(Ladder::Gateway);
}

platform::Rows ChallengeModel::getHardcoreChallengeNPCList() const {
    return stageList(Ladder::Hardcore);
}

std::optional<platform::Row> ChallengeModel::getChallengeDif(int lap) const {
    return selectFirst({.from = "t_SDchallengeDif", .equal = {{"seq", lap}}});
}

std::optional<platform::Row> ChallengeModel::getHardcoreChallengeDif(int lap) const {
    return selectFirst({.from = "t_SDBigWarDif", .equal = {{"seq", lap}}});
}

}  // namespace libs::model
