/*
 * Forwards inventory and equipment actions to the server as ItemModel commands. The two reads
 * deliver the reply as it came, while the three actions deliver it only when the fields they name
 * are present, and a code otherwise.
 */
#include "libs/service/HeroItemService.hpp"

#include "libs/service/ReplyForms.hpp"

namespace libs::service {

using libs::model::InventoryCategory;
using libs::model::ItemModel;

void HeroItemService::getInventory(InventoryCategory category, int page, ServiceCallback callback) {
    send(model_, ItemModel::getInventoryPage(static_cast<int>(category), page),
         Delivery::asItCame().skipWhenAbsent(), std::move(callback));
}

void HeroItemService::getItemAmount(int itemId, ServiceCallback callback) {
    send(model_, ItemModel::getItemAmount(itemId), Delivery::asItCame(), std::move(callback));
}

void HeroItemService::sellUserItem(InventoryCategory category, int slot, ServiceCallback callback) {
    send(model_, ItemModel::sellUserItem(static_cast<int>(category), slot),
         Delivery::replyOrCode({kUserField}), std::move(callback));
}

void HeroItemService::useItem(int heroId, int slot, ServiceCallback callback) {
    send(model_, ItemModel::useItem(heroId, slot), Delivery::replyOrCode({kUserField}), std::move(callback));
}

void HeroItemService::swapItem(int heroId, int slot, int equipmentSlot, ServiceCallback callback) {
    // The slots are passed on unchecked. For example, swapItem(7, kTakeOff, 2) sends 255 as the
    // inventory slot and so takes off what hero 7 wears in equipment slot 2.
    send(model_, ItemModel::swapItem(heroId, slot, equipmentSlot),
         Delivery::replyOrCode({kUserField, replyField::kHeroes}), std::move(callback));
}

}  // namespace libs::service
