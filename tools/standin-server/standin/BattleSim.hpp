#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// The server's battle: two heroes with their nine-slot armies fight for at most seven turns, and the whole
// fight is written as the battle record the client replays.
namespace standin::battle {

inline constexpr int kSlots = 9;
inline constexpr int kTurns = 7;
inline constexpr int kResultWin = 2;
inline constexpr int kResultDraw = 0;
inline constexpr int kResultLoss = 1;

// Unit skills and the heal, as the static battle-skill table holds them.
inline constexpr int kStrikeSkill = 101;   // hits the target and the next enemy unit
inline constexpr int kCounterSkill = 102;  // set off by a unit that takes losses
inline constexpr int kHealSkill = 9500;
// The charge a hero skill needs.
inline constexpr int kHeroSkillCharge = 3;

struct Squad {
    int type = 0;  // 0 for an empty slot
    std::int64_t men = 0;
};

struct Side {
    std::string userName;  // empty for a side that is no player
    std::string heroName;
    int faceId = 0;
    std::int64_t attack = 0;
    std::int64_t defence = 0;
    int skillId = 0;  // the hero's battle skill, 0 for none
    std::array<Squad, kSlots> army{};
};

struct Outcome {
    nlohmann::json record;  // FaceId ... BLog, Result; the rewards are the caller's
    int result = kResultLoss;
    std::array<std::array<std::int64_t, kSlots>, 2> survivors{};  // men left per side and slot
};

// The same sides and seed always give the same battle.
Outcome fight(const Side& left, const Side& right, int npcId, std::uint64_t seed);

// The leadership an army takes: men times the troop type's population value.
std::int64_t leadership(const std::array<Squad, kSlots>& army);

}  // namespace standin::battle
