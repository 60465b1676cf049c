#pragma once

namespace libs::enum_ {

// The kinds of battle, kept on the client only.
namespace BattleType {

inline constexpr int NPC = 1;  // a region enemy that is not a player
inline constexpr int PC = 2;   // a region enemy that is another player
inline constexpr int EXPATION = 3;
inline constexpr int ARENA = 4;
inline constexpr int BWAR = 5;
inline constexpr int CHALLENGE = 6;
inline constexpr int HARDCORECHALLENGE = 7;

}  // namespace BattleType

}  // namespace libs::enum_
