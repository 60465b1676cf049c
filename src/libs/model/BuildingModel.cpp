/*
 * Answers questions about buildings by combining the static tables, filtered by the user's race
 * where they depend on it, with the user's own building list. getCondition() is the centre: the
 * effect value, the value text and the full effect text all start from its row for a building and
 * level. When a row is missing, lookups return nothing, GetEfValue() gives 0 and getEffect() still
 * builds its text from nulls.
 */
#include "libs/model/BuildingModel.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "cls/utils/JsonRead.hpp"
#include "libs/enum/BuildingType.hpp"
#include "libs/utils/MyText.hpp"
#include "ui/MasterData.hpp"

namespace libs::model {

namespace {

namespace BuildingType = libs::enum_::BuildingType;
using cls::utils::jsonField;

constexpr int kLevelScale = 100;
// The columns that may be spliced into the join of getConditionAccum(); a name outside this list
// never reaches the query.
constexpr std::array<std::string_view, 5> kValueColumns = {"val2", "val3", "val4", "val5", "val6"};

// Returns a copy, so the value stays valid after the row is gone; an absent key gives null.
nlohmann::json field(const platform::Row& row, std::string_view key) {
    const nlohmann::json* value = jsonField(row, key);
    return value ? *value : nlohmann::json();
}

}  // namespace

std::optional<platform::Row> BuildingModel::getCondition(int id, std::optional<int> level) const {
    Select query{.from = "t_SDBuilding", .equal = {{"raceid", userRace()}, {"id", id}}};
    if (level) query.equal.emplace_back("mainlv", *level);
    return selectFirst(query);
}

platform::Rows BuildingModel::getBuildInfo() const {
    return select({.from = "t_SDBuildInfo"});
}

// An entry without a "Type" counts as BuildingType::None and so matches no real building. The
// result is a copy, and changing it leaves the user's data as it was.
std::optional<nlohmann::json> BuildingModel::GetBuilding(int buildingType) const {
    for (const nlohmann::json& building : cls::utils::jsonArray(masterData().User, "Buildings")) {
        if (cls::utils::jsonInt(building, "Type", BuildingType::None) == buildingType) return building;
    }
    return std::nullopt;
}

double BuildingModel::GetEfValue(int buildingType) const {
    const auto building = GetBuilding(buildingType);
    if (!building) return 0;
    const auto row = getCondition(buildingType, cls::utils::jsonInt32(*building, "MainLv"));
    return row ? cls::utils::jsonNumber(*row, "efvalue1") : 0;
}

std::optional<platform::Row> BuildingModel::getReqLevel(const std::string& feature) const {
    return selectFirst({.from = "t_SDScalar", .columns = "val", .equal = {{"name", "GR_" + feature}}});
}

// Level 3 is looked up as `lv` 300. The product is computed in 64 bits, so a large level cannot
// overflow int.
std::optional<platform::Row> BuildingModel::getBuildCost(int id, int level) const {
    return selectFirst({.from = "t_SDBuildingSub",
                        .columns = "lumber, stone, iron, stamina",
                        .equal = {{"id", id}, {"lv", int64_t{level} * kLevelScale}}});
}

std::vector<std::string> BuildingModel::getConditionAccum(int id, int level,
                                                          const std::string& column) const {
    std::vector<std::string> names;
    // The column names a value column of the table; it is taken from the fixed list, never from the caller.
    const auto known = std::find(kValueColumns.begin(), kValueColumns.end(), column);
    if (known == kValueColumns.end()) return names;
    // The inner join drops rows whose value column has no matching "MTYPE" text.
    const platform::Rows rows =
        select({.from = "t_SDBuilding b INNER JOIN t_SDText t ON t.id = b." + std::string(*known),
                .columns = "b.mainlv AS mainlv, t.name AS name",
                .equal = {{"b.raceid", userRace()}, {"b.id", id}, {"t.type", "MTYPE"}}});
    for (const platform::Row& row : rows) {
        // The query matches by equality, so the level limit is applied here: with rows at levels
        // 1, 3 and 5, level 3 keeps the first two.
        if (cls::utils::jsonInt(row, "mainlv") <= level) names.push_back(cls::utils::jsonText(row, "name"));
    }
    return names;
}

std::optional<std::string> BuildingModel::getConditionValue(int id, int level) const {
    const auto row = getCondition(id, level);
    if (!row) return std::nullopt;
    return text().getDesc("EFFECT", field(*row, "val2"));
}

// The range test relies on the ids of the three religious buildings lying next to each other, from
// Church to Temple.
std::optional<std::string> BuildingModel::getReligionEffect(int id, int level) const {
    if (id < BuildingType::Church || id > BuildingType::Temple) return std::nullopt;
    return getConditionValue(id, level);
}

nlohmann::json BuildingModel::effectValue(const nlohmann::json& efvalue1) {
    if (!efvalue1.is_number()) return nullptr;
    double value = efvalue1.get<double>();
    if (value < 1) value *= 100;
    return std::fabs(value);
}

std::string BuildingModel::getEffect(int id, int level) const {
    const platform::Row row = getCondition(id, level).value_or(platform::Row::object());
    nlohmann::json second = field(row, "val2");
    // For these two, `val2` gives way to the names gathered up to this level, each followed by a
    // space, so the text covers earlier levels too.
    if (id == BuildingType::Barrack || id == BuildingType::Stable) {
        std::string troops;
        for (const std::string& name : getConditionAccum(id, level, "val2")) troops += name + " ";
        second = troops;
    }
    // The position of each value in this list matters, because the text is filled from it; keep
    // the order when adding one.
    return text().getDesc2("BLDG", id,
                           {effectValue(field(row, "efvalue1")), second, field(row, "val3"),
                            field(row, "val4"), field(row, "val5"), field(row, "val6")});
}

std::optional<platform::Row> getBuildingCost(const ModelContext& context, int buildingType) {
    return BuildingModel(context).getBuildCost(buildingType, 1);
}

}  // namespace libs::model
