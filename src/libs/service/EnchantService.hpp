#pragma once

#include <optional>

#include "libs/model/EnchantModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// Enchanting equipment with elixir materials.
class EnchantService : public GameService {
  public:
    enum class Kind { Attack = 0, Defence = 1 };

    explicit EnchantService(const libs::model::ModelContext& context) : model_(context) {}

    // "Enchant": the equipment's inventory slot, 0 attack or 1 defence. The reply on success ({Result,
    // ItemId, ElixirId, effValue, effValue_now, User}), else the code.
    void enchant(int slot, Kind kind, ServiceCallback callback);

    // The materials of an enchanting level.
    std::optional<platform::Row> getEnchant(int level) const { return model_.getEnchant(level); }

  private:
    libs::model::EnchantModel model_;
};

}  // namespace libs::service
