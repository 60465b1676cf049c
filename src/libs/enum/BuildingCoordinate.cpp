/*
 * Looks up a building site's town-map position in a fixed table indexed by site number; site 16,
 * for example, is at {10, 85}.
 */
#include "libs/enum/BuildingCoordinate.hpp"

#include <array>
#include <cstddef>

namespace libs::enum_::BuildingCoordinate {

namespace {

constexpr std::array<SitePos, kSiteCount> kSites{{
    {0, 0},      {497, 288}, {668, 229}, {637, 361}, {853, 317}, {755, 459}, {1024, 374}, {328, 336},
    {1190, 282}, {543, 456}, {958, 204}, {786, 159}, {355, 433}, {140, 409}, {1344, 204}, {1125, 186},
    {10, 85},    {0, 200},   {260, 60},  {650, 40},  {460, 130}, {230, 205}, {450, 0},
}};

}  // namespace

std::optional<SitePos> at(int siteId) {
    // Checked before the cast, since a negative number would turn into a huge index.
    if (siteId < 0 || siteId >= kSiteCount) return std::nullopt;
    return kSites[static_cast<std::size_t>(siteId)];
}

}  // namespace libs::enum_::BuildingCoordinate
