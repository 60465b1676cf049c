/*
 * Sends the making and breaking down of equipment, both with the same reply form.
 */
#include "libs/service/DecompositionService.hpp"

#include "libs/service/ReplyForms.hpp"

namespace libs::service {

using libs::model::DecompositionModel;

// A success reply is expected to carry User and Result. The other fields are not named here, so
// callers should look at Result before reading those that depend on it.
void DecompositionService::Composition(int itemId, const std::vector<int>& inventorySlots,
                                       ServiceCallback callback) {
    send(model_, DecompositionModel::composition(itemId, inventorySlots),
         Delivery::replyOrCode({kUserField, replyField::kResult}), std::move(callback));
}

void DecompositionService::Decomposition(int slot, ServiceCallback callback) {
    send(model_, DecompositionModel::decomposition(slot),
         Delivery::replyOrCode({kUserField, replyField::kResult}), std::move(callback));
}

}  // namespace libs::service
