/*
 * Fills in a building's texts and picture path: type 11 for race 0 gives
 * "res/img/town/r0/b11_lv1.png".
 */
#include "libs/enum/BuildingType.hpp"

namespace libs::enum_::BuildingType {

BuildingInfo getInfo(int type, int raceId, const TextSource& texts) {
    const std::string id = std::to_string(type);
    return {type, texts.getName("BLDG", id), texts.getDesc("BLDG", id),
            "res/img/town/r" + std::to_string(raceId) + "/b" + id + "_lv1.png"};
}

}  // namespace libs::enum_::BuildingType
