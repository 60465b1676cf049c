/*
 * Answers where a world-map region is drawn and which circles take its taps, from one constant
 * table whose index is the region id. Both lookups go through the same range check and turn an
 * unknown id into an empty result. Spans and names handed out refer to static data, so they stay
 * valid for the whole run.
 */
#include "libs/enum/WorldTapArea.hpp"

#include <cstddef>

namespace libs::enum_::WorldTapArea {

namespace {

// The row order is the region id, so rows can't be moved freely. The last number must equal the
// circles written in the row: syria (5) lists two, its third slot is zero-filled, and the count 2
// keeps that slot out of the tap area.
constexpr std::array<WorldRegion, kRegionCount> kRegions{{
    {"greece", 255, 264, 108, 116, {{{254, 256, 42}}}, 1},                                      // 0
    {"rus", 356, 196, 105, 81, {{{346, 195, 37}}}, 1},                                          // 1
    {"cocasus", 425, 207, 132, 137, {{{426, 205, 50}}}, 1},                                     // 2
    {"asia-minor", 337, 300, 126, 83, {{{341, 290, 37}}}, 1},                                   // 3
    {"palestine", 301, 392, 106, 146, {{{305, 384, 33}, {336, 346, 16}, {329, 433, 20}}}, 3},   // 4
    {"syria", 366, 379, 53, 112, {{{371, 358, 20}, {364, 396, 25}}}, 2},                        // 5
    {"mesopotamia", 407, 328, 69, 141, {{{412, 291, 32}, {414, 348, 26}, {405, 386, 16}}}, 3},  // 6
    {"arabia", 446, 504, 192, 217, {{{436, 491, 77}}}, 1},                                      // 7
    {"persian-gulf", 460, 386, 96, 90, {{{476, 398, 27}, {442, 375, 19}}}, 2},                  // 8
    {"iran", 504, 345, 136, 158, {{{495, 325, 43}, {523, 387, 30}}}, 2},                        // 9
    {"kokand", 525, 221, 94, 164, {{{524, 240, 40}, {516, 176, 26}}}, 2},                       // 10
    {"afghanistan", 569, 336, 77, 154, {{{572, 304, 32}, {575, 366, 29}}}, 2},                  // 11
    {"pamir", 600, 228, 116, 103, {{{582, 212, 30}, {616, 252, 23}}}, 2},                       // 12
    {"jianshan", 641, 156, 106, 102, {{{637, 146, 48}}}, 1},                                    // 13
    {"lanzhou", 714, 151, 89, 132, {{{721, 129, 33}, {742, 174, 15}}}, 2},                      // 14
    {"kunlun", 700, 240, 162, 113, {{{677, 268, 25}, {728, 240, 32}, {758, 203, 20}}}, 3},      // 15
    {"hanzhong", 792, 126, 97, 140, {{{794, 129, 49}}}, 1},                                     // 16
}};

// The check runs on the signed value before the cast; -1 cast first would become a huge index.
// Valid ids are 0 to 16.
const WorldRegion* find(int regionId) {
    if (regionId < 0 || regionId >= kRegionCount) return nullptr;
    return &kRegions[static_cast<std::size_t>(regionId)];
}

}  // namespace

std::span<const TapCircle> getTapArea(int regionId) {
    const WorldRegion* region = find(regionId);
    if (region == nullptr) return {};
    // Cuts the fixed array of three to the circles in use: one for greece, two for syria, three
    // for palestine.
    return std::span(region->circles).first(static_cast<std::size_t>(region->circleCount));
}

std::optional<AreaPos> getAreaPos(int regionId) {
    const WorldRegion* region = find(regionId);
    if (region == nullptr) return std::nullopt;
    return AreaPos{region->id, region->x, region->y};
}

// The region name must match the image's file name: "syria" gives
// "res/image/ui/worldmap/syria.png".
std::string picturePath(const AreaPos& area) {
    return "res/image/ui/worldmap/" + std::string(area.id) + ".png";
}

std::span<const WorldRegion> regions() {
    return kRegions;
}

}  // namespace libs::enum_::WorldTapArea
