#pragma once

#include <string>

#include "libs/model/VipModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The VIP grades and the one-time rewards. Feature names: "Patrol", "Gathering", "Military", "Inven",
// "HeroHire", "Dispatch5", "Dispatch10", "Dispatch15".
class VipService : public GameService {
  public:
    explicit VipService(const libs::model::ModelContext& context);

    // Reply or code; a success reply carries `User`.
    void getReward(int eventType, ServiceCallback callback);
    // An invitation to a messenger friend who does not play yet, as it came.
    void invite(const std::string& talpoUserId, ServiceCallback callback);

    // The lowest VIP level that unlocks the feature; 0 when none does or the feature is unknown.
    int getReqVipLv(const std::string& feature) const;
    // "Inven": the extra inventory pages of the player's VIP level when that level is above 1, else 0. Other
    // features: whether the player's VIP level unlocks them (false for an unknown feature).
    nlohmann::json getValidation(const std::string& feature) const;
    // The VIP level of the next inventory extension: the first level whose "Inven" value exceeds the size,
    // or the first level past the last.
    int getInvenAddLv(double invenSize) const;

  private:
    std::optional<platform::Row> featureRow(const std::string& feature) const;

    libs::model::VipModel model_;
    const ui::MasterData& masterData_;
};

}  // namespace libs::service
