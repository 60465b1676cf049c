/*
 * Holds a hero record for each of three posts and works out role names and totals from them. Posts
 * count from 1 and the array from 0, so access by post shifts by one. `post` gives null for
 * whatever isn't a hero record, and `complete` and `stats` rely on that instead of checking the
 * array themselves.
 */
#include "ui/var/SelectedCorps.hpp"

#include "cls/utils/JsonRead.hpp"

namespace ui::var {

namespace {

using nlohmann::json;

constexpr std::array<double, 3> kAttackWeight{1, 1, 0.6};
constexpr std::array<double, 3> kDefenceWeight{1, 0.6, 1};

// A missing stat counts as 0, so an incomplete record lowers the total instead of failing.
double statOf(const json& hero, std::size_t i) {
    const json& stat = cls::utils::jsonArray(hero, "Stat");
    return i < stat.size() ? cls::utils::asNumber(stat[i]) : 0;
}

}  // namespace

std::string SelectedCorps::roleOf(int64_t heroId) const {
    if (!heroes.is_array()) return "";
    for (std::size_t role = 0; role < heroes.size() && role < kRoleNames.size(); ++role) {
        if (heroes[role].is_object() && cls::utils::jsonInt(heroes[role], "Id", -1) == heroId)
            return kRoleNames[role];
    }
    return "";
}

const json& SelectedCorps::post(int post) const {
    // The function returns a reference, so the null it falls back on has to outlive the call.
    static const json none;
    if (!heroes.is_array() || post < 1 || static_cast<std::size_t>(post) > heroes.size()) return none;
    const json& hero = heroes[static_cast<std::size_t>(post - 1)];
    return hero.is_object() ? hero : none;
}

bool SelectedCorps::complete() const {
    for (int k = 1; k <= static_cast<int>(kPosts); ++k)
        if (post(k).is_null()) return false;
    return true;
}

void SelectedCorps::appoint(int post, const json& hero) {
    if (post < 1 || post > static_cast<int>(kPosts) || !hero.is_object()) return;
    if (!heroes.is_array()) heroes = json::array();
    while (heroes.size() < kPosts) heroes.push_back(nullptr);
    const int64_t id = cls::utils::jsonInt(hero, "Id", -1);
    // The defaults differ (-1 and -2), so two records without an `Id` don't count as the same
    // hero. Emptying comes before the write below, or the new entry would be erased too.
    for (json& held : heroes)
        if (held.is_object() && cls::utils::jsonInt(held, "Id", -2) == id) held = nullptr;
    heroes[static_cast<std::size_t>(post - 1)] = hero;
}

SelectedCorps::Stats SelectedCorps::stats() const {
    Stats total;
    for (std::size_t k = 0; k < kPosts; ++k) {
        const json& hero = post(static_cast<int>(k) + 1);
        if (hero.is_null()) continue;
        // Three heroes with 100 attack each give 100 + 100 + 60 = 260; an empty post adds nothing.
        total.attack += statOf(hero, 0) * kAttackWeight[k];
        total.defence += statOf(hero, 1) * kDefenceWeight[k];
        total.leadership += cls::utils::jsonNumber(hero, "LeadershipMax");
    }
    return total;
}

}  // namespace ui::var
