#pragma once

#include <optional>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// Enchanting materials by level; "Enchant" is sent through this instance.
class EnchantModel : public GameModel {
  public:
    using GameModel::GameModel;

    // `kind` 0 attack, 1 defence.
    static Command enchant(int slot, int kind) { return {"Enchant", {slot, kind}}; }

    // The t_SDEnchant row of a level: `offstuff`n / `offamount`n (attack), `defstuff`n / `defamount`n.
    std::optional<platform::Row> getEnchant(int level) const;
};

}  // namespace libs::model
