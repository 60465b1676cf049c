/*
 * Sends the base war commands. Info, registration and battle deliver the reply or its code, while
 * unregistering and the war result each use a different delivery.
 */
#include "libs/service/BWarService.hpp"

#include "libs/service/ReplyForms.hpp"

namespace libs::service {

using libs::model::BWarModel;

void BWarService::getBaseWarInfo(int regionId, ServiceCallback callback) {
    send(model_, BWarModel::baseWarInfo(regionId), Delivery::replyOrCode(), std::move(callback));
}

void BWarService::baseWarRegister(int regionId, int heroId, ServiceCallback callback) {
    send(model_, BWarModel::baseWarRegister(regionId, heroId), Delivery::replyOrCode(), std::move(callback));
}

void BWarService::baseUnregister() {
    // The caller learns no outcome here, since there is no callback to pass one to.
    send(model_, BWarModel::baseWarUnregister(), Delivery::nothing(), nullptr);
}

void BWarService::baseWarResult(ServiceCallback callback) {
    // The reply goes unshaped to the wrapper made by nullAsNothing, which stands between send and
    // the caller's callback.
    send(model_, BWarModel::baseWarResult(), Delivery::asItCame(), nullAsNothing(std::move(callback)));
}

void BWarService::baseWarBattle(ServiceCallback callback) {
    send(model_, BWarModel::baseWarBattle(), Delivery::replyOrCode(), std::move(callback));
}

}  // namespace libs::service
