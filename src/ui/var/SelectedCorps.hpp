#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace ui::var {

// The hardcore gateway's corps: up to three heroes by role (1 the commander, 2 the aide, 3 the advisor). The
// hardcore screens own it; the hero screens only read it.
struct SelectedCorps {
    static constexpr std::array<const char*, 3> kRoleNames = {"사령관", "부관", "참모"};

    nlohmann::json heroes = nlohmann::json::array();

    // The role name of the corps entry with that hero id, "" for a hero outside the corps.
    std::string roleOf(int64_t heroId) const;
};

}  // namespace ui::var
