#pragma once

#include <optional>

#include "libs/model/BWarModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The race war: a region's status, registration, leaving, the result, and the static race-war sessions.
class BWarService : public GameService {
  public:
    explicit BWarService(const libs::model::ModelContext& context) : model_(context) {}

    // "BaseWarInfo": region id. The status on success, else the code.
    void getBaseWarInfo(int regionId, ServiceCallback callback);
    // "BaseWarRegister": region id, hero id. The reply on success, else the code.
    void baseWarRegister(int regionId, int heroId, ServiceCallback callback);
    // "BaseWarUnregister" (no values), sent when the player leaves; its reply goes to nobody.
    void baseUnregister();
    // "BaseWarResult" (no values): the reply as it came; a JSON null reply (the war is closed) as nothing.
    void baseWarResult(ServiceCallback callback);
    // "BaseWarBattle" (no values): the reply on success, else the code.
    void baseWarBattle(ServiceCallback callback);

    // The race-war sessions of a region (one session when a slot is given), in stored order.
    platform::Rows getBWar(int regionId, std::optional<int> slot = std::nullopt) const {
        return model_.getBWar(regionId, slot);
    }

  private:
    libs::model::BWarModel model_;
};

}  // namespace libs::service
