/*
 * Sends the building commands for gathering, arranging and donating, and reads three values from a
 * building level's row. The commands differ in what their success reply must hold, while getVal
 * sends nothing.
 */
#include "libs/service/GatheringService.hpp"

#include "cls/utils/JsonRead.hpp"

namespace libs::service {

using libs::model::BuildingModel;

void GatheringService::gather(int kind, int count, ServiceCallback callback) {
    // A success reply without both objects arrives as kNoReplyCode, so a callback that gets a
    // reply can read both.
    send(model_, BuildingModel::Gather(kind, count),
         Delivery::replyOrCode({kUserField, {"Res", ReplyField::Type::Object}}), std::move(callback));
}

void GatheringService::ArrangeWarehouse(ServiceCallback callback) {
    send(model_, BuildingModel::Arrange(), Delivery::userOrCode(), std::move(callback));
}

void GatheringService::Donate(ServiceCallback callback) {
    send(model_, BuildingModel::Donate(), Delivery::userOrCode(), std::move(callback));
}

nlohmann::json GatheringService::getVal(int id, int level) const {
    // A level without a row becomes an empty object, so all three lookups below yield null.
    const platform::Row row = model_.getCondition(id, level).value_or(platform::Row::object());
    const auto value = [&row](const char* key) {
        const nlohmann::json* found = cls::utils::jsonField(row, key);
        return found ? *found : nlohmann::json();
    };
    return {{"v1", value("val4")}, {"v2", value("val5")}, {"v3", value("val6")}};
}

}  // namespace libs::service
