/*
 * Sends the donation; a success reply must carry the user and Bless as an object.
 */
#include "libs/service/DonateService.hpp"

namespace libs::service {

void DonateService::Donate(ServiceCallback callback) {
    send(model_, libs::model::BuildingModel::Donate(),
         Delivery::replyOrCode({kUserField, {"Bless", ReplyField::Type::Object}}), std::move(callback));
}

}  // namespace libs::service
