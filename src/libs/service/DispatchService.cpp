/*
 * Sends the start, end and recall of a hero dispatch; the three differ in the fields named for a
 * success reply.
 */
#include "libs/service/DispatchService.hpp"

#include "libs/service/ReplyForms.hpp"

namespace libs::service {

using libs::model::DispatchModel;

void DispatchService::dispatchStart(int heroId, int regionId, int hours, int option,
                                    ServiceCallback callback) {
    send(model_, DispatchModel::dispatchStart(heroId, regionId, hours, option),
         Delivery::replyOrCode({kUserField, replyField::kHeroes}), std::move(callback));
}

// Heroes is not named here, unlike in dispatchStart and dispatchReturn, so a callback shared by
// the three must not rely on it.
void DispatchService::dispatchEnd(int heroId, int regionId, ServiceCallback callback) {
    send(model_, DispatchModel::dispatchEnd(heroId, regionId), Delivery::replyOrCode({kUserField}),
         std::move(callback));
}

void DispatchService::dispatchReturn(int heroId, int regionId, ServiceCallback callback) {
    send(model_, DispatchModel::dispatchReturn(heroId, regionId),
         Delivery::replyOrCode({kUserField, replyField::kHeroes}), std::move(callback));
}

}  // namespace libs::service
