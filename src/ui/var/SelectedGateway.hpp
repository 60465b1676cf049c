#pragma once

#include <nlohmann/json.hpp>

namespace ui::var {

// The stage chosen on a ladder list (either ladder) and the lap difficulty the list showed it with, for the
// stage detail.
struct SelectedGateway {
    nlohmann::json info;     // the stage row
    nlohmann::json difData;  // the lap's difficulty row {lv, milcnt, att, def}
};

}  // namespace ui::var
