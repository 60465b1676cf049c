#pragma once

#include <optional>
#include <string>

#include "libs/model/BuildingModel.hpp"
#include "libs/model/ReligionModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The race's religious rite.
class ReligionService : public GameService {
  public:
    explicit ReligionService(const libs::model::ModelContext& context)
        : model_(context), buildings_(context) {}

    // User record or code.
    void religion(ServiceCallback callback);
    // The rite's cost: reply or code (a refused rite gives only the code); a success reply carries `Res`.
    void getResourceReligion(ServiceCallback callback);

    std::optional<std::string> getReligionEffect(int id, int level) const {
        return buildings_.getReligionEffect(id, level);
    }

  private:
    libs::model::ReligionModel model_;
    libs::model::BuildingModel buildings_;
};

}  // namespace libs::service
