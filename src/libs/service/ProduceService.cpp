#include "libs/service/ProduceService.hpp"

namespace libs::service {

// Sends the production command for one site; its delivery names the user field and two numbers,
// which ProduceIcon does without.
void ProduceService::Produce(int siteId, ServiceCallback callback) {
    send(model_, libs::model::BuildingModel::ProduceItem(siteId),
         Delivery::replyOrCode(
             {kUserField, {"ItemId", ReplyField::Type::Number}, {"Amount", ReplyField::Type::Number}}),
         std::move(callback));
}

}  // namespace libs::service
