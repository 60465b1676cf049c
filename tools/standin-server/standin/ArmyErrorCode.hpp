#pragma once

#include <array>

namespace standin::ecode::army {

// The `ECode` values of the hero, item, research, training and battle commands. Each has an "ERROR" text in
// the static data, which the tools tests check.
inline constexpr int NotEnoughResources = -5001;
inline constexpr int MaxLevel = -5002;
inline constexpr int NoSuchHero = -5003;
inline constexpr int EmptySlot = -5004;
inline constexpr int HeroBusy = -5005;
inline constexpr int HeroLimit = -5006;
inline constexpr int LastHero = -5007;
inline constexpr int NotRegistered = -5008;
inline constexpr int AlreadyRegistered = -5009;
inline constexpr int NotOwnedRegion = -5010;
inline constexpr int NoOrders = -5011;
inline constexpr int NoArmy = -5012;
inline constexpr int Locked = -5013;
inline constexpr int NotEnoughItems = -5014;
inline constexpr int NotOpen = -5015;  // the arena or race war runs no period now

inline constexpr std::array kAll = {
    NotEnoughResources, MaxLevel, NoSuchHero,    EmptySlot,         HeroBusy,
    HeroLimit,          LastHero, NotRegistered, AlreadyRegistered, NotOwnedRegion,
    NoOrders,           NoArmy,   Locked,        NotEnoughItems,    NotOpen};

}  // namespace standin::ecode::army
