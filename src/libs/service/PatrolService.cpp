#include "libs/service/PatrolService.hpp"

namespace libs::service {

// Sends the patrol command; its reply-or-code delivery names the user field and the object
// `PatRet`.
void PatrolService::Patrol(ServiceCallback callback) {
    send(model_, libs::model::BuildingModel::Patrol(),
         Delivery::replyOrCode({kUserField, {"PatRet", ReplyField::Type::Object}}), std::move(callback));
}

}  // namespace libs::service
