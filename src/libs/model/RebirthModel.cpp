/*
 * Reads rebirth bonuses by class, and requirements by class and rebirth count.
 */
#include "libs/model/RebirthModel.hpp"

namespace libs::model {

std::optional<platform::Row> RebirthModel::getRebirth(int classId) const {
    return selectFirst({.from = "t_SDRebirth", .equal = {{"classid", classId}}});
}

// Both keys must match, so a count beyond the table's rows gives an empty optional.
std::optional<platform::Row> RebirthModel::getRebirthReq(int classId, int rebirthCount) const {
    return selectFirst(
        {.from = "t_SDRebirthReq", .equal = {{"classid", classId}, {"rebirth", rebirthCount}}});
}

}  // namespace libs::model
