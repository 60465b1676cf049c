/*
 * Finds a gem-paid action's row by matching its id against `type`.
 */
#include "libs/model/CommonModel.hpp"

namespace libs::model {

std::optional<platform::Row> CommonModel::getCoin(int actId) const {
    return selectFirst({.from = "t_SDCoin", .equal = {{"type", actId}}});
}

}  // namespace libs::model
