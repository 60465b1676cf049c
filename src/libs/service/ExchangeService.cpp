/*
 * Sends a resource exchange and hands over the user record itself, not a reply wrapped around it.
 */
#include "libs/service/ExchangeService.hpp"

namespace libs::service {

void ExchangeService::Exchange(int source, int64_t amount, int target, ServiceCallback callback) {
    send(model_, libs::model::BuildingModel::Exchange(source, amount, target), Delivery::userOrCode(),
         std::move(callback));
}

}  // namespace libs::service
