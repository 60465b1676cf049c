#pragma once

namespace libs::enum_ {

// The gem-paid actions: the first value of "CoinAction" and "CoinActionPrm", and the type of a coin-table
// row. Packs of one kind are consecutive, so pack k (from 0) of a kind is its first pack + k.
namespace CoinAct {

inline constexpr int CT_ARRANGE = 0;
inline constexpr int CT_DONATE = 1;
inline constexpr int CT_LOG = 2;
inline constexpr int CT_QUARRY = 3;
inline constexpr int CT_MINE = 4;
inline constexpr int CT_COLLECTTAX = 5;
inline constexpr int CT_PATROL = 6;
inline constexpr int CT_BATTLE = 7;
inline constexpr int StaminaFull = 8;
// 9 has no name.
inline constexpr int Dispatch8 = 10;
inline constexpr int Dispatch24 = 11;
inline constexpr int Dispatch48 = 12;
inline constexpr int Dispatch72 = 13;
inline constexpr int ChangeHeroName = 14;
inline constexpr int ResetRegionMap = 15;
inline constexpr int ChatAll = 16;
inline constexpr int ResetVisitHero = 17;
inline constexpr int Stamina1 = 18;
inline constexpr int Stamina2 = 19;
inline constexpr int Stamina3 = 20;
inline constexpr int Stamina4 = 21;
inline constexpr int Stamina5 = 22;
inline constexpr int Stamina6 = 23;
inline constexpr int Gather1 = 24;
inline constexpr int Gather2 = 25;
inline constexpr int Gather3 = 26;
inline constexpr int Gather4 = 27;
inline constexpr int Gather5 = 28;
inline constexpr int Gather6 = 29;
inline constexpr int Patrol1 = 30;
inline constexpr int Patrol2 = 31;
inline constexpr int Patrol3 = 32;
inline constexpr int Patrol4 = 33;
inline constexpr int Patrol5 = 34;
inline constexpr int Patrol6 = 35;
inline constexpr int War1 = 36;
inline constexpr int War2 = 37;
inline constexpr int War3 = 38;
inline constexpr int War4 = 39;
inline constexpr int War5 = 40;
inline constexpr int War6 = 41;
// Inventory extension of category 0 equipment, 1 consumption, 2 material, 3 elixir.
inline constexpr int Inven_1 = 42;
inline constexpr int Inven_2 = 43;
inline constexpr int Inven_3 = 44;
inline constexpr int Inven_4 = 45;
// Dispatch bonus options 1 to 3.
inline constexpr int Dispatch2 = 46;
inline constexpr int Dispatch3 = 47;
inline constexpr int Dispatch4 = 48;
inline constexpr int ProduceReset = 49;
inline constexpr int REBIRTH_REVERT = 50;
inline constexpr int GATEWAY = 51;
inline constexpr int HARDCORE_GATEWAY = 52;

}  // namespace CoinAct

}  // namespace libs::enum_
