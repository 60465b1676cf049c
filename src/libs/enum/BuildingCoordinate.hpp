#pragma once

#include <optional>

namespace libs::enum_ {

struct SitePos {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const SitePos&, const SitePos&) = default;
};

// The building sites of the town map, in town-map units (the background is 1840 x 900). Site n is entry n + 1
// of the user record's building list.
namespace BuildingCoordinate {

inline constexpr int kSiteCount = 23;
inline constexpr int kPalaceSite = 0;
inline constexpr int kWallSite = 16;
// A site's picture has its top-left corner at the site's position moved by this offset.
inline constexpr SitePos kPictureOffset{160, 60};

// The position of site 0 to 22; nothing for any other site.
std::optional<SitePos> at(int siteId);

}  // namespace BuildingCoordinate

}  // namespace libs::enum_
