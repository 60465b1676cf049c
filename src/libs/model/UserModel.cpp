/*
 * Looks up the static grade row whose grade equals the town level.
 */
#include "libs/model/UserModel.hpp"

namespace libs::model {

std::optional<platform::Row> UserModel::getGrade(int level) const {
    return selectFirst({.from = "t_SDGrade", .equal = {{"grade", level}}});
}

}  // namespace libs::model
