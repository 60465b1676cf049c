#pragma once

#include <string>

#include "libs/enum/TextSource.hpp"

namespace libs::enum_ {

// The building types.
namespace BuildingType {

inline constexpr int None = 0;  // an empty site
inline constexpr int Palace = 1;
inline constexpr int Wall = 2;
inline constexpr int Academy = 11;
inline constexpr int Barrack = 12;
inline constexpr int Stable = 13;
inline constexpr int TrainingGround = 14;
inline constexpr int Blacksmith = 15;
inline constexpr int MarketPlace = 16;
inline constexpr int BlackMarket = 17;
inline constexpr int Church = 51;
inline constexpr int Mosque = 52;
inline constexpr int Temple = 53;
inline constexpr int TradingPost = 71;
inline constexpr int Workshop = 72;
inline constexpr int Library = 73;
inline constexpr int SilkCraft = 74;
inline constexpr int Distillery = 75;
inline constexpr int Warehouse = 101;
inline constexpr int Farmhouse = 102;
inline constexpr int Sawmill = 201;
inline constexpr int Quarry = 202;
inline constexpr int Furnace = 203;
inline constexpr int Windmill = 221;
inline constexpr int Hero = 900;  // not a town building: the context menu's hero button set

// The religious building of race 0, 1 or 2.
constexpr int religious(int raceId) {
    return Church + raceId;
}

struct BuildingInfo {
    int id = 0;
    std::string name;
    std::string desc;
    std::string img;
};

// The type's name and first description from its "BLDG" text, and its level-1 picture for the race.
BuildingInfo getInfo(int type, int raceId, const TextSource& texts);

}  // namespace BuildingType

}  // namespace libs::enum_
