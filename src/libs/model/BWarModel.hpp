#pragma once

#include <optional>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// Race-war sessions and backgrounds; the race-war commands are sent through this instance.
class BWarModel : public GameModel {
  public:
    using GameModel::GameModel;

    static Command baseWarInfo(int regionId) { return {"BaseWarInfo", {regionId}}; }
    static Command baseWarRegister(int regionId, int heroId) {
        return {"BaseWarRegister", {regionId, heroId}};
    }
    static Command baseWarUnregister() { return {"BaseWarUnregister", {}}; }
    static Command baseWarResult() { return {"BaseWarResult", {}}; }
    static Command baseWarBattle() { return {"BaseWarBattle", {}}; }

    // The t_SDBaseWar rows of a region (only the row `id` = slot when a slot is given), in stored order.
    platform::Rows getBWar(int regionId, std::optional<int> slot = std::nullopt) const;
    // {bg}: the background picture number of a region's race war (t_SDWorld).
    std::optional<platform::Row> getBWarBg(int regionId) const;
};

}  // namespace libs::model
