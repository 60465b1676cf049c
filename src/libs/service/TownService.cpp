/*
 * Reads a feature's unlock level from the building data, giving null both for a missing row and
 * for a missing `val`.
 */
#include "libs/service/TownService.hpp"

#include "cls/utils/JsonRead.hpp"

namespace libs::service {

nlohmann::json TownService::getReqLevel(const std::string& feature) const {
    const auto row = buildings_.getReqLevel(feature);
    // Points into `row`, so the value is copied out on return.
    const nlohmann::json* value = row ? cls::utils::jsonField(*row, "val") : nullptr;
    return value ? *value : nlohmann::json();
}

}  // namespace libs::service
