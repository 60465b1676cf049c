/*
 * Sends the two region map commands, reading and refreshing, with one shared field description, so
 * both replies are held to the same `MapPoints` array.
 */
#include "libs/service/RegionService.hpp"

namespace libs::service {

using libs::model::RegionModel;

namespace {

constexpr ReplyField kMapPoints{"MapPoints", ReplyField::Type::Array};

}  // namespace

void RegionService::getRegionMap(int regionId, ServiceCallback callback) {
    send(model_, RegionModel::getRegionMap(regionId), Delivery::replyOrCode({kMapPoints}),
         std::move(callback));
}

// The reset flag goes into the command unchanged; the delivery is the same for both of its values.
void RegionService::refreshRegionMap(int regionId, bool reset, ServiceCallback callback) {
    send(model_, RegionModel::refreshRegionMap(regionId, reset), Delivery::replyOrCode({kMapPoints}),
         std::move(callback));
}

}  // namespace libs::service
