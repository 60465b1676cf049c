/*
 * Sends the specialization reset and hands on the reply whatever its `ECode`, so the caller has to
 * check the code itself.
 */
#include "libs/service/ResearchService.hpp"

namespace libs::service {

void ResearchService::resetSpecial(ServiceCallback callback) {
    send(model_, libs::model::ResearchModel::resetSpecial(), Delivery::asItCame(), std::move(callback));
}

}  // namespace libs::service
