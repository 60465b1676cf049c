/*
 * Sends the purchase of a count of one item; the delivery names the number `Coin` as its single
 * field.
 */
#include "libs/service/ShopService.hpp"

namespace libs::service {

void ShopService::purchaseItem(int itemId, int count, ServiceCallback callback) {
    send(model_, libs::model::ShopModel::purchaseItem(itemId, count),
         Delivery::replyOrCode({{"Coin", ReplyField::Type::Number}}).skipWhenAbsent(), std::move(callback));
}

}  // namespace libs::service
