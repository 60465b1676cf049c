/*
 * Sends the rite and its cost quote, which differ in what the callback gets: the rite hands over
 * the user record alone, the quote the reply with its `Res` object.
 */
#include "libs/service/ReligionService.hpp"

namespace libs::service {

using libs::model::ReligionModel;

void ReligionService::religion(ServiceCallback callback) {
    send(model_, ReligionModel::religion(), Delivery::userOrCode(), std::move(callback));
}

void ReligionService::getResourceReligion(ServiceCallback callback) {
    send(model_, ReligionModel::getResourceReligion(),
         Delivery::replyOrCode({{"Res", ReplyField::Type::Object}}), std::move(callback));
}

}  // namespace libs::service
