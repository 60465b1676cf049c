/*
 * Asks for the expansion status and works out the town level cap from two static values.
 */
#include "libs/service/ExpansionService.hpp"

#include "cls/utils/JsonRead.hpp"

namespace libs::service {

void ExpansionService::getExpStatus(ServiceCallback callback) {
    send(model_, libs::model::WorldModel::getExpStatus(), Delivery::userOrCode(), std::move(callback));
}

// The cap is linear: with a step of 5 and a start of 20, three expansions give 3 * 5 + 20 = 35,
// and none gives 20.
double ExpansionService::getMaxLevel(int count) const {
    return count * cls::utils::asNumber(model_.getMaxLevelEXP()) +
           cls::utils::asNumber(model_.getMaxLevelINIT());
}

}  // namespace libs::service
