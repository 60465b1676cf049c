#pragma once

namespace libs::enum_ {

// The slots of the user record's cool-time list.
namespace CooltimeActType {

inline constexpr int Arrange = 1;
inline constexpr int Donate = 2;
inline constexpr int Religion = 3;
inline constexpr int Produce = 4;
inline constexpr int Log = 5;
inline constexpr int Quarry = 6;
inline constexpr int Mine = 7;
inline constexpr int CollectTax = 8;
inline constexpr int Patrol = 9;
inline constexpr int Battle = 10;
inline constexpr int Protect = 11;

inline constexpr int kNone = -1;

// The cool-time slot of a building kind's action, or kNone.
int getType(int buildingType);

}  // namespace CooltimeActType

}  // namespace libs::enum_
