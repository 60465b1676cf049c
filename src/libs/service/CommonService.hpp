#pragma once

#include <cstdint>

#include "libs/model/CommonModel.hpp"
#include "libs/model/UserModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The gem-paid actions shared by many screens, their prices and the town grades.
class CommonService : public GameService {
  public:
    explicit CommonService(const libs::model::ModelContext& context) : model_(context), userModel_(context) {}

    // Reply or code; a success reply carries `User` (and `Heroes` where the action concerns heroes).
    void coinAction(int actId, ServiceCallback callback);
    void coinActionPrm(int actId, int64_t param, ServiceCallback callback);

    std::optional<platform::Row> getCoin(int actId) const { return model_.getCoin(actId); }
    std::optional<platform::Row> getGrade(int level) const { return userModel_.getGrade(level); }

  private:
    libs::model::CommonModel model_;
    libs::model::UserModel userModel_;
};

}  // namespace libs::service
