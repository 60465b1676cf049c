/*
 * Sends the two alchemy commands through the inherited send, each with a delivery rule that names
 * one reply field: the cost for the first, the user record for the second.
 */
#include "libs/service/AlchemizeService.hpp"

#include "libs/service/ReplyForms.hpp"

namespace libs::service {

using libs::model::AlchemizeModel;

void AlchemizeService::getResourceAlchemy(ServiceCallback callback) {
    send(model_, AlchemizeModel::getResourceAlchemy(), Delivery::replyOrCode({replyField::kRes}),
         std::move(callback));
}

void AlchemizeService::alchemize(ServiceCallback callback) {
    send(model_, AlchemizeModel::alchemize(), Delivery::replyOrCode({kUserField}), std::move(callback));
}

}  // namespace libs::service
