#pragma once

#include <optional>

#include <vector>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// Composition recipes and decomposition chances; "Composition" and "Decomposition" are sent through this
// instance.
class DecompositionModel : public GameModel {
  public:
    using GameModel::GameModel;

    // Keyed {compItemId, invSlots}; on the wire in the order compItemId, invSlots (joined with "|").
    static Command composition(int compItemId, const std::vector<int>& invSlots) {
        return {"Composition", {compItemId, nlohmann::json(invSlots)}};
    }
    static Command decomposition(int itemSlot) { return {"Decomposition", {itemSlot}}; }

    // The composition recipes of the items of a level: every t_SDComposition column and the item's `lv`, in
    // stored order.
    platform::Rows getCompositionList(int level) const;
    // The t_SDDecompositionProb row of a level.
    std::optional<platform::Row> getDecompositionProb(int level) const;
    // The t_SDComposition row of an item (`stuff1`..`stuff3`, `stuff1cnt`..`stuff3cnt`).
    std::optional<platform::Row> getCompositionRecipe(int itemId) const;
};

}  // namespace libs::model
