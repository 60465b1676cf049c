#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace libs::enum_ {

struct TapCircle {
    int x = 0;
    int y = 0;
    int r = 0;
    friend constexpr bool operator==(const TapCircle&, const TapCircle&) = default;
};

// A region's picture: its name, which also names the image, and its centre.
struct AreaPos {
    std::string_view id;
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const AreaPos&, const AreaPos&) = default;
};

struct WorldRegion {
    std::string_view id;
    int x;
    int y;
    int w;
    int h;
    std::array<TapCircle, 3> circles;
    int circleCount;
};

// The 17 regions of the world map, in world-map units (the background is 1152 x 648).
namespace WorldTapArea {

inline constexpr int kRegionCount = 17;

// The circles that take the region's taps (their count is the span's size); empty for an unknown region.
std::span<const TapCircle> getTapArea(int regionId);
// The region's picture; nothing for an unknown region.
std::optional<AreaPos> getAreaPos(int regionId);
// "res/image/ui/worldmap/" + id + ".png"
std::string picturePath(const AreaPos& area);
std::span<const WorldRegion> regions();

}  // namespace WorldTapArea

}  // namespace libs::enum_
