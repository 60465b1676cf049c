/*
 * Orders inventory lists. `sortEquipment` gathers entries by item id into groups, sorts the groups
 * and flattens them into a new list, while `sortMaterial` rearranges the caller's own list by id.
 * Both read ids through `itemIdOf` and sort stably, so ties keep their earlier order.
 */
#include "ui/control/Sort.hpp"

#include <algorithm>
#include <limits>
#include <map>

#include "cls/utils/JsonRead.hpp"

namespace ui::control::Sort {

namespace {

using cls::utils::jsonInt32;

// Rows without a static row stand after every item type.
constexpr int kUnknownType = std::numeric_limits<int>::max();

// The entries of one item id with the sort keys taken once from its static row. Without a `type`
// in that row both defaults stay and the group goes last.
struct Group {
    int itemId = 0;
    int type = kUnknownType;
    int level = 0;
    std::vector<nlohmann::json> entries;
};

}  // namespace

int itemIdOf(const nlohmann::json& entry) {
    return jsonInt32(cls::utils::jsonObject(entry, "Data"), "Id");
}

std::vector<nlohmann::json> sortEquipment(const std::vector<nlohmann::json>& entries,
                                          const ItemRowLookup& itemRow) {
    std::vector<Group> groups;
    std::map<int, std::size_t> groupOf;
    for (const nlohmann::json& input : entries) {
        nlohmann::json entry = input;
        const int id = itemIdOf(entry);
        const std::optional<platform::Row> row = itemRow ? itemRow(id) : std::nullopt;
        entry["data"] = row && row->is_object() ? *row : nlohmann::json::object();
        // `emplace` leaves a known id alone, so `at->second` is the right index either way: ids 7,
        // 3, 7 make groups 0 and 1, and the third entry joins group 0.
        auto [at, added] = groupOf.emplace(id, groups.size());
        if (added) {
            Group group{.itemId = id};
            if (row && row->is_object() && row->contains("type")) {
                group.type = jsonInt32(*row, "type");
                group.level = jsonInt32(*row, "lv");
            }
            groups.push_back(std::move(group));
        }
        groups[at->second].entries.push_back(std::move(entry));
    }
    // Sorting whole groups keeps one id together even when another id has the same type and level.
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        if (a.type != b.type) return a.type < b.type;
        return a.level > b.level;
    });
    std::vector<nlohmann::json> sorted;
    sorted.reserve(entries.size());
    for (Group& group : groups)
        for (nlohmann::json& entry : group.entries) sorted.push_back(std::move(entry));
    return sorted;
}

std::vector<nlohmann::json>& sortMaterial(std::vector<nlohmann::json>& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
        return itemIdOf(a) < itemIdOf(b);
    });
    return entries;
}

}  // namespace ui::control::Sort
