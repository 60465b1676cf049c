#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace ui::var {

// The research or specialization node chosen for an upgrade.
struct SelectedResearch {
    std::optional<int> id, level;
    std::optional<std::string> name, desc;
    nlohmann::json data;
    std::optional<int> target;  // 0 research list, 1 specialization tree
    bool isRSCH = false;
    void reset() { *this = SelectedResearch{}; }
};

// The training chosen for an upgrade.
struct SelectedTraining {
    std::optional<int> id, level;
    std::optional<std::string> name, desc;
    nlohmann::json data;
    void reset() { *this = SelectedTraining{}; }
};

}  // namespace ui::var
