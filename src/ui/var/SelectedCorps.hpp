#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace ui::var {

// The hardcore gateway's corps: three posts by role (1 the commander, 2 the aide, 3 the advisor), each a hero
// record as it was when picked, or null. It lives for the whole process and is never cleared.
struct SelectedCorps {
    static constexpr std::array<const char*, 3> kRoleNames = {"사령관", "부관", "참모"};
    static constexpr std::size_t kPosts = 3;

    // The corps's values: attack and defence weighted by post, leadership summed; unrounded.
    struct Stats {
        double attack = 0, defence = 0, leadership = 0;
    };

    nlohmann::json heroes = nlohmann::json::array({nullptr, nullptr, nullptr});
    // The post being filled, 1 to 3, set before the hero picker opens.
    std::optional<int> index;
    std::optional<Stats> Stat;

    // The role name of the corps entry with that hero id, "" for a hero outside the corps.
    std::string roleOf(int64_t heroId) const;
    // The hero of a post (1 to 3), or null.
    const nlohmann::json& post(int post) const;
    bool complete() const;
    // Puts the hero in the post, after emptying every post that holds a hero of the same id.
    void appoint(int post, const nlohmann::json& hero);
    // The corps's values from the posts held: commander 1 and 1, aide 1 and 0.6, advisor 0.6 and 1 on
    // (`Stat[1]`, `Stat[2]`); `LeadershipMax` unweighted.
    Stats stats() const;
};

}  // namespace ui::var
