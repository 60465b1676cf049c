/*
 * Reads donation and patrol outcomes by id, each from its own table, empty for an unknown id.
 */
#include "libs/model/ResultModel.hpp"

namespace libs::model {

std::optional<platform::Row> ResultModel::getBlessResult(int id) const {
    return selectFirst({.from = "t_SDBless", .equal = {{"id", id}}});
}

std::optional<platform::Row> ResultModel::getPatrolResult(int id) const {
    return selectFirst({.from = "t_SDPatrol", .equal = {{"id", id}}});
}

}  // namespace libs::model
