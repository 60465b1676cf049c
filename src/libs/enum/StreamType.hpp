#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace libs::enum_ {

struct Track {
    int id;
    std::string_view file;  // downloaded on demand into the documents directory
};

// The background-music lists.
namespace StreamType {

inline constexpr int kCommonTownList = 3;

// Town music: list 0, 1, 2 by race, kCommonTownList for every race. Empty for any other list.
std::span<const Track> town(int list);
// Region and world music by map background 0, 1, 2. Empty for any other background.
std::span<const Track> field(int background);
// Every track of every list.
std::vector<Track> allTracks();

}  // namespace StreamType

}  // namespace libs::enum_
