/*
 * Reads VIP benefits from a table with one row per benefit and one column per level, so choosing a
 * level means choosing a column in a row already fetched. Both getVipEffect overloads pick that
 * value through levelValue.
 */
#include "libs/model/VipModel.hpp"

#include <array>

#include "cls/utils/JsonRead.hpp"

namespace libs::model {

namespace {

// The ids 8, 9, 12 and 13 are left out of the list, but the overload that takes an id can still
// look them up.
constexpr std::array kListedBenefits = {1, 2, 3, 4, 5, 6, 7, 10, 11, 14, 15, 16};

}  // namespace

nlohmann::json VipModel::levelValue(const platform::Row& row, int level) {
    // The column is looked up in the row read with "*", never built into the query.
    const nlohmann::json* value = cls::utils::jsonField(row, "vip" + std::to_string(level));
    return value ? *value : nlohmann::json();
}

nlohmann::json VipModel::getVipLevelUpCoin(int level) const {
    // Level 3 reads the row named "VipCoin3".
    return selectValue({.from = "t_SDScalar", .equal = {{"name", "VipCoin" + std::to_string(level)}}}, "val");
}

std::optional<platform::Row> VipModel::getVipData(int id) const {
    return selectFirst({.from = "t_SDVip", .equal = {{"id", id}}});
}

nlohmann::json VipModel::getVipEffect(int level, int id) const {
    const auto row = getVipData(id);
    return row ? levelValue(*row, level) : nlohmann::json();
}

std::map<int, VipModel::Effect> VipModel::getVipEffect(int level) const {
    std::map<int, Effect> effects;
    std::vector<nlohmann::json> ids(kListedBenefits.begin(), kListedBenefits.end());
    for (const platform::Row& row : select({.from = "t_SDVip", .inList = {{"id", ids}}})) {
        const int id = cls::utils::jsonInt32(row, "id");
        // Should two rows share an id, the later one replaces the earlier.
        effects[id] = Effect{id, levelValue(row, level)};
    }
    return effects;
}

}  // namespace libs::model
