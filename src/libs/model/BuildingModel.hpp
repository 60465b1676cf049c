#pragma once

#include <optional>
#include <string>
#include <vector>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// The town's buildings: construction, upgrades, their cost quotes and building actions, and the building
// tables read for the user's race.
class BuildingModel : public GameModel {
  public:
    using GameModel::GameModel;

    // Resource kinds of "Gather".
    enum GatherKind { Lumber = 0, Stone = 1, Iron = 2, Gold = 3 };

    static Command build(int siteId, int buildingType) { return {"Build", {siteId, buildingType}}; }
    static Command getBuildable(int siteId) { return {"GetBuildable", {siteId}}; }
    static Command upgrade(int siteId) { return {"Upgrade", {siteId}}; }
    static Command getResourceBldgUp(int siteId) { return {"GetResourceBldgUp", {siteId}}; }
    static Command getResourceBldg(int buildingType) { return {"GetResourceBldg", {buildingType}}; }
    static Command Gather(int kind, int count) { return {"Gather", {kind, count}}; }
    static Command Arrange() { return {"ArrangeWarehouse", {}}; }
    static Command Donate() { return {"Donate", {}}; }
    static Command Patrol() { return {"Patrol", {}}; }
    // Source 0 gold, 1 lumber, 2 stone, 3 iron; target 1 lumber, 2 stone, 3 iron.
    static Command Exchange(int source, int64_t amount, int target) {
        return {"Exchange", {source, amount, target}};
    }
    static Command ProduceItem(int siteId) { return {"ProduceItem", {siteId}}; }
    static Command coinAction(int actId) { return {"CoinAction", {actId}}; }

    // The t_SDBuilding row of the user's race, that building and level; without a level the first stored
    // row of the building.
    std::optional<platform::Row> getCondition(int id, std::optional<int> level) const;
    std::optional<platform::Row> getBuildingData(int id, std::optional<int> level) const {
        return getCondition(id, level);
    }
    // Every t_SDBuildInfo row, stored order.
    platform::Rows getBuildInfo() const;
    // The first building of the user's `Buildings` of that type.
    std::optional<nlohmann::json> GetBuilding(int buildingType) const;
    // `efvalue1` of the user's building of that type at its level; 0 when the user has none.
    double GetEfValue(int buildingType) const;
    // {val} of the scalar "GR_" + feature name.
    std::optional<platform::Row> getReqLevel(const std::string& feature) const;
    // {lumber, stone, iron, stamina} of t_SDBuildingSub at that level (stored as level times 100).
    std::optional<platform::Row> getBuildCost(int id, int level) const;
    // The "MTYPE" names whose ids stand in `column` (one of val2 to val6) of the user's race's rows of the
    // building up to that level, stored order.
    std::vector<std::string> getConditionAccum(int id, int level, const std::string& column) const;
    // `desc1` of the "EFFECT" text of the row's `val2`; nothing without the row.
    std::optional<std::string> getConditionValue(int id, int level) const;
    // The church's, mosque's or temple's `getConditionValue`; nothing for any other building.
    std::optional<std::string> getReligionEffect(int id, int level) const;
    // The effect text of a building level: its "BLDG" `desc2` filled with the effect values.
    std::string getEffect(int id, int level) const;

    // The first effect value of a text: below 1 it is a rate shown as a percentage; its magnitude is shown.
    // Null for an absent value.
    static nlohmann::json effectValue(const nlohmann::json& efvalue1);
};

// The construction cost {lumber, stone, iron, stamina} of a building type, always at level 1.
std::optional<platform::Row> getBuildingCost(const ModelContext& context, int buildingType);

}  // namespace libs::model
