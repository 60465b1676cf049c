#include "ui/var/SelectedCorps.hpp"

#include "cls/utils/JsonRead.hpp"

namespace ui::var {

std::string SelectedCorps::roleOf(int64_t heroId) const {
    if (!heroes.is_array()) return "";
    for (std::size_t role = 0; role < heroes.size() && role < kRoleNames.size(); ++role) {
        if (heroes[role].is_object() && cls::utils::jsonInt(heroes[role], "Id", -1) == heroId)
            return kRoleNames[role];
    }
    return "";
}

}  // namespace ui::var
