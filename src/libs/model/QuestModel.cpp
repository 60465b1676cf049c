/*
 * Reads quest rows and the dispatch level limit.
 */
#include "libs/model/QuestModel.hpp"

namespace libs::model {

std::optional<platform::Row> QuestModel::getQuest(int questId) const {
    return selectFirst({.from = "t_SDQuest", .equal = {{"id", questId}}});
}

// Builds "SELECT val FROM t_SDScalar WHERE name = ? ;" with "GR_DISPATCH" bound to the
// placeholder.
std::optional<platform::Row> QuestModel::getCanDispatchLv() const {
    return selectFirst({.from = "t_SDScalar", .columns = "val", .equal = {{"name", "GR_DISPATCH"}}});
}

}  // namespace libs::model
