/*
 * Sends the elixir command for two inventory slots, naming the user and result fields to the
 * delivery that sorts replies from codes.
 */
#include "libs/service/UseElixirService.hpp"

#include "libs/service/ReplyForms.hpp"

namespace libs::service {

void UseElixirService::useElixir(int itemSlot, int elixirSlot, ServiceCallback callback) {
    send(model_, libs::model::UseElixirModel::useElixir(itemSlot, elixirSlot),
         Delivery::replyOrCode({kUserField, replyField::kResult}), std::move(callback));
}

}  // namespace libs::service
