#pragma once

#include <optional>

#include "libs/model/RebirthModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// Hero rebirth and its static rows.
class RebirthService : public GameService {
  public:
    explicit RebirthService(const libs::model::ModelContext& context) : model_(context) {}

    // "Rebirth": hero id. The reply on success ({User, Heroes}), else the code.
    void heroRebirth(int heroId, ServiceCallback callback);

    std::optional<platform::Row> getRebirth(int classId) const { return model_.getRebirth(classId); }
    std::optional<platform::Row> getRebirthReq(int classId, int rebirthCount) const {
        return model_.getRebirthReq(classId, rebirthCount);
    }

  private:
    libs::model::RebirthModel model_;
};

}  // namespace libs::service
