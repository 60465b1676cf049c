/*
 * Looks up enchanting materials with one bound query, returning nothing for a level without a row.
 */
#include "libs/model/EnchantModel.hpp"

namespace libs::model {

std::optional<platform::Row> EnchantModel::getEnchant(int level) const {
    return selectFirst({.from = "t_SDEnchant", .equal = {{"lv", level}}});
}

}  // namespace libs::model
