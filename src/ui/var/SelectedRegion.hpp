#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace ui::var {

// The region the region map shows and the enemy chosen on it.
struct SelectedRegion {
    std::optional<int> selMapId;
    int NPCId = 1;
    std::optional<int> mapPointId;  // 0-based
    nlohmann::json targetEnemy = nlohmann::json::object();
    bool bRefreshMap = false;
};

// The region picked on the world map and the destination of a dispatch.
struct SelectedWorld {
    std::optional<int> selMapId;
    int D_selMapId = 0;
    std::optional<std::string> D_previousScene;  // "Dispatch" or "FeudatoryInfo"
};

}  // namespace ui::var
