/*
 * Builds the JSON record of a battle of 400 entries from the loop index alone, so each call gives
 * the same battle. The sides take turns attacking, and the summary around the log holds its
 * per-side values as pairs in the order 0, 1.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <vector>

namespace testsupport {

// A long battle in which every entry hits all nine units of the other side, so that the effect pools stay
// full and every unit keeps playing.
inline nlohmann::json longBattle() {
    using nlohmann::json;
    const std::vector<int> types{1, 11, 12, 101, 102, 111, 112, 113, 121};
    json log = json::array();
    for (int i = 0; i < 400; ++i) {
        json damage = json::array({json(std::vector<int>(9, 0)), json(std::vector<int>(9, 0))});
        // Must stay the opposite of Attacker below: entry 0 is side 0 hitting side 1, entry 1 the
        // reverse. The attacker's own row keeps its zeros.
        const int target = i % 2 == 0 ? 1 : 0;
        for (int slot = 0; slot < 9; ++slot) damage[target][slot] = 1;
        // Integer division gives 60 entries a turn: turns 0 to 5 are full and turn 6 holds the
        // last 40.
        log.push_back({{"Turn", i / 60},
                       {"SPoint", {i % 4, i % 3}},
                       {"Attacker", i % 2},
                       {"AttFormId", i % 9},
                       {"AttSkillId", i % 3 == 0 ? 101 : 0},
                       {"Damage", damage},
                       {"DefSkillId", std::vector<int>(9, 0)},
                       {"Retreat", {std::vector<bool>(9, false), std::vector<bool>(9, false)}}});
    }
    return {{"FaceId", {1201, 1202}},
            {"UserName", {"Ann", "Bob"}},
            {"HeroName", {"Aldo", "Brand"}},
            {"Leadership", {99999, 99999}},
            {"AttDef", {{10, 8}, {9, 7}}},
            {"SkillId", {1, 3}},
            {"MType", {types, types}},
            {"Total", {std::vector<int>(9, 5000), std::vector<int>(9, 5000)}},
            {"NpcId", 0},
            {"BLog", log},
            {"Result", 2},
            {"HeroExp", {1, 0}},
            {"BPoint", {1, 0}},
            {"ResDelta", {1, 1, 1, 1}},
            {"ItemId", 0}};
}

}  // namespace testsupport
