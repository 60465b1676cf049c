#include "libs/service/ShopService.hpp"

namespace libs::service {

void ShopService::purchaseItem(int itemId, int count, ServiceCallback callback) {
    send(model_, libs::model::ShopModel::purchaseItem(itemId, count),
         Delivery::replyOrCode({{"Coin", ReplyField::Type::Number}, {"QProgress", ReplyField::Type::Object}})
             .skipWhenAbsent(),
         std::move(callback));
}

}  // namespace libs::service
