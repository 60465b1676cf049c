/*
 * Maps a building type to the cool-time slot of its action; the three religious buildings share
 * the Donate slot.
 */
#include "libs/enum/CooltimeActType.hpp"

#include "libs/enum/BuildingType.hpp"

namespace libs::enum_::CooltimeActType {

int getType(int buildingType) {
    switch (buildingType) {
        case BuildingType::Warehouse:
            return Arrange;
        case BuildingType::Farmhouse:
            return CollectTax;
        case BuildingType::Sawmill:
            return Log;
        case BuildingType::Furnace:
            return Mine;
        // The case label is building type 202, while the unqualified Quarry returned is slot 6.
        case BuildingType::Quarry:
            return Quarry;
        case BuildingType::Palace:
            return Patrol;
        case BuildingType::Church:
        case BuildingType::Mosque:
        case BuildingType::Temple:
            return Donate;
        // kNone is -1, so test for it before using the result as an index.
        default:
            return kNone;
    }
}

}  // namespace libs::enum_::CooltimeActType
