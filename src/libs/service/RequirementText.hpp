#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "libs/utils/MyText.hpp"
#include "platform/db/SqlTypes.hpp"

namespace libs::service {

// Requirement kinds of the building, research and training level rows (reqtype / opttype).
enum class RequirementType : int64_t { Building = 0, Research = 1, Item = 2, Palace = 3 };

// Requirements per level row: reqtype0 .. reqtype4 with reqid n and reqvalue n.
constexpr int kRequirementCount = 5;

// A column of a level row; null when the column is NULL or missing.
const nlohmann::json& levelField(const platform::Row& row, const std::string& key);

// The requirement texts of one level (`arr`) and its row (`v`, nothing for a level without a row).
struct LevelRequirements {
    std::vector<std::string> arr;
    std::optional<platform::Row> v;
};

// One requirement as the level-up popups list it: "Barracks(Lv.2)", "Palace(Lv.3)", and for an item its
// name, "(", the count, `itemUnit`, ")". Empty for an absent type or one of no listed kind.
std::string requirementText(const libs::utils::MyText& text, const nlohmann::json& type,
                            const nlohmann::json& id, const nlohmann::json& value,
                            const std::string& itemUnit);

// The texts of a level row's requirements reqtype0 .. reqtype4, in order, leaving out those that give none.
std::vector<std::string> requirementTexts(const libs::utils::MyText& text, const platform::Row& row,
                                          const std::string& itemUnit);

}  // namespace libs::service
