#pragma once

#include <map>
#include <optional>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// The VIP grades: one row per benefit with its value at each VIP level, and the gems each level needs.
class VipModel : public GameModel {
  public:
    using GameModel::GameModel;

    static Command getReward(int eventType) { return {"GetReward", {eventType}}; }
    static Command invite(const std::string& talpoUserId) { return {"Invite", {talpoUserId}}; }

    // The `val` of "VipCoin" + level: the total gems to be bought to reach that VIP level.
    nlohmann::json getVipLevelUpCoin(int level) const;
    // The value of a benefit at a VIP level; null when the row or the level is missing.
    nlohmann::json getVipEffect(int level, int id) const;
    struct Effect {
        int id = 0;
        nlohmann::json value;
    };
    // The benefits 1 to 7, 10, 11 and 14 to 16 at a VIP level, by id.
    std::map<int, Effect> getVipEffect(int level) const;
    // The t_SDVip row of a benefit.
    std::optional<platform::Row> getVipData(int id) const;

    // The value of a benefit row at a VIP level (its column "vip" + level); null when the row has none.
    static nlohmann::json levelValue(const platform::Row& row, int level);
};

}  // namespace libs::model
