#pragma once

#include <optional>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// A region's map: its points on the server and their places in the static data, and the region names.
class RegionModel : public GameModel {
  public:
    using GameModel::GameModel;

    static Command getRegionMap(int regionId) { return {"GetRegionMap", {regionId}}; }
    // A free reset and a gem-paid reset send the same command; the region map always sends "true".
    static Command refreshRegionMap(int regionId, bool reset) {
        return {"RefreshRegionMap", {regionId, reset ? "true" : "false"}};
    }

    // The t_SDRegionMap rows of a region in stored order (the order of the server's `MapPoints`); with a
    // point type only the rows of that `ptype`.
    platform::Rows getRegionData(int regionId, std::optional<int> pointType = std::nullopt) const;
    // The t_SDRegionName row of a region (`hname`).
    std::optional<platform::Row> getRegionName(int regionId) const;
};

}  // namespace libs::model
