#pragma once

#include "libs/model/WorldModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The expansion chain.
class ExpansionService : public GameService {
  public:
    explicit ExpansionService(const libs::model::ModelContext& context) : model_(context) {}

    // The expansion war's status: user record or code.
    void getExpStatus(ServiceCallback callback);

    platform::Rows getList(int regionId, int expansion) const {
        return model_.getExpList(regionId, expansion);
    }
    // The town level cap after that many expansions.
    double getMaxLevel(int count) const;

  private:
    libs::model::WorldModel model_;
};

}  // namespace libs::service
