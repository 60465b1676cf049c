/*
 * Reads an NPC together with its texts; the inner join yields nothing when the "NPC" text is
 * missing.
 */
#include "libs/model/NPCModel.hpp"

namespace libs::model {

std::optional<platform::Row> NPCModel::getNPC(int npcId) const {
    return selectFirst({.from = "t_SDNpc n JOIN t_SDText t ON t.id = n.id",
                        .columns = "n.*, t.name, t.desc1, t.desc2",
                        .equal = {{"t.type", "NPC"}, {"n.id", npcId}}});
}

}  // namespace libs::model
