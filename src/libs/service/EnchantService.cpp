#include "libs/service/EnchantService.hpp"

#include "libs/service/ReplyForms.hpp"

namespace libs::service {

// The numeric value of kind goes into the command, Defence as 1, so renumbering Kind would change
// the request.
void EnchantService::enchant(int slot, Kind kind, ServiceCallback callback) {
    send(model_, libs::model::EnchantModel::enchant(slot, static_cast<int>(kind)),
         Delivery::replyOrCode({kUserField, replyField::kResult}), std::move(callback));
}

}  // namespace libs::service
