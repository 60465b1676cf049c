#pragma once

#include <vector>

#include "libs/model/DecompositionModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// Composition and decomposition of equipment.
class DecompositionService : public GameService {
  public:
    explicit DecompositionService(const libs::model::ModelContext& context) : model_(context) {}

    // "Composition": the item to make, then the inventory slots supplying the recipe's materials (one per
    // material, joined with "|"): the wire order agreed with the server for its keyed values (compItemId,
    // invSlots). The reply on success, else the code.
    void Composition(int itemId, const std::vector<int>& inventorySlots, ServiceCallback callback);
    // "Decomposition": inventory slot. The reply on success ({User, Result 0/1/2, ItemId, Amount; LvFrom and
    // LvTo with Result 1}), else the code.
    void Decomposition(int slot, ServiceCallback callback);

  private:
    libs::model::DecompositionModel model_;
};

}  // namespace libs::service
