/*
 * Builds two records lazily: the first call reads the start region, and later calls return the
 * same record unchanged.
 */
#include "ui/var/Selections.hpp"

#include "ui/MasterData.hpp"

namespace ui::var {

SelectedRegion& Selections::selectedRegion() {
    if (!region_) region_ = SelectedRegion{.selMapId = masterData_.getStartRegion()};
    return *region_;
}

SelectedWorld& Selections::selectedWorld() {
    if (!world_) world_ = SelectedWorld{.selMapId = masterData_.getStartRegion()};
    return *world_;
}

}  // namespace ui::var
