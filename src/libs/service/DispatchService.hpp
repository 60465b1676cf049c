#pragma once

#include <optional>

#include "libs/model/DispatchModel.hpp"
#include "libs/model/HeroModel.hpp"
#include "libs/model/WorldModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// Hero dispatch: starting, ending and recalling a dispatch, and the static rates, yields and prices.
class DispatchService : public GameService {
  public:
    explicit DispatchService(const libs::model::ModelContext& context)
        : model_(context), heroModel_(context), worldModel_(context) {}

    // "DispatchStart": hero id, region id, hours, bonus option (0 plain, 1 to 3 gem-paid). {User, Heroes}.
    void dispatchStart(int heroId, int regionId, int hours, int option, ServiceCallback callback);
    // "DispatchEnd": hero id, region id. {User}.
    void dispatchEnd(int heroId, int regionId, ServiceCallback callback);
    // "DispatchReturn": hero id, region id. {User, Heroes}. Each: the reply on success, else the code.
    void dispatchReturn(int heroId, int regionId, ServiceCallback callback);

    // {dispatchers}: the yield bonus of a dispatched hero of that level.
    std::optional<platform::Row> getRate(int heroLevel) const {
        return heroModel_.getDispatchRate(heroLevel);
    }
    // The region's t_SDWorld row (`lumber`, `stone`, `iron`: its base yields).
    std::optional<platform::Row> getRes(int regionId) const { return worldModel_.getWorld(regionId); }
    // The t_SDCoin row of a gem-paid action.
    std::optional<platform::Row> getPrice(int coinActionId) const {
        return heroModel_.getDispatchPrice(coinActionId);
    }

  private:
    libs::model::DispatchModel model_;
    libs::model::HeroModel heroModel_;
    libs::model::WorldModel worldModel_;
};

}  // namespace libs::service
