/*
 * Sends the warehouse arrangement command and delivers the reply or code to the callback.
 */
#include "libs/service/ArrangeService.hpp"

namespace libs::service {

void ArrangeService::Arrange(ServiceCallback callback) {
    send(model_, libs::model::BuildingModel::Arrange(), Delivery::replyOrCode({kUserField}),
         std::move(callback));
}

}  // namespace libs::service
