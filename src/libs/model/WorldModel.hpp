#pragma once

#include <optional>
#include <vector>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// The world map's regions, which of them a race can expand into, and the expansion wars.
class WorldModel : public GameModel {
  public:
    using GameModel::GameModel;

    static Command getExpStatus() { return {"GetExpWarStatus", {}}; }

    // The t_SDWorld row of a region (`bg` the field music, `feature` the region features, yields).
    std::optional<platform::Row> getWorld(int regionId) const;
    // The t_SDWorldRace row of a race and region (`reqregionid`, `lvmin`, `lvmax`).
    std::optional<platform::Row> getWorldRace(int raceId, int regionId) const;
    // The regions an owned region opens for the race and that are not owned yet, in stored order, once per
    // opening row (a region that two owned regions open comes twice). Nothing for no owned region.
    std::vector<int> getExpandable(int raceId, const std::vector<int>& ownedRegionIds) const;
    // The stages of a region's expansion, by `pointid`: `pointid`, `npcid`, `rew0`..`rew2`, the NPC's
    // `faceid`, `lv` and `leadership`, `stat0` and `stat1` with its class's added, its `name` and `desc`. A
    // stage without its reward, NPC, NPC text or class row is left out.
    platform::Rows getExpList(int regionId, int expansion) const;
    // The `val` of "TOWN_LV_MAX_EXP" (levels each expansion adds) and "TOWN_LV_MAX_INIT".
    nlohmann::json getMaxLevelEXP() const;
    nlohmann::json getMaxLevelINIT() const;
};

}  // namespace libs::model
