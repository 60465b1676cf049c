/*
 * Sends the rebirth of one hero; the delivery names the user field and the shared `Heroes` array
 * field from ReplyForms.
 */
#include "libs/service/RebirthService.hpp"

#include "libs/service/ReplyForms.hpp"

namespace libs::service {

void RebirthService::heroRebirth(int heroId, ServiceCallback callback) {
    send(model_, libs::model::RebirthModel::rebirth(heroId),
         Delivery::replyOrCode({kUserField, replyField::kHeroes}), std::move(callback));
}

}  // namespace libs::service
