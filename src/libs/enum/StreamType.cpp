/*
 * Groups the music tracks into town lists and field lists and picks a list by index. The returned
 * spans view static tables and stay valid for the whole run, while allTracks copies the tracks
 * into a vector that the caller owns.
 */
#include "libs/enum/StreamType.hpp"

#include <array>

namespace libs::enum_::StreamType {

namespace {

constexpr std::array<Track, 3> kTownEurope{
    {{1301, "t_europe01.mp3"}, {1302, "t_europe02.mp3"}, {1303, "t_europe03.mp3"}}};
constexpr std::array<Track, 4> kTownArab{
    {{1201, "t_arab01.mp3"}, {1202, "t_arab02.mp3"}, {1203, "t_arab03.mp3"}, {1204, "t_arab04.mp3"}}};
constexpr std::array<Track, 2> kTownChina{{{1401, "t_china01.mp3"}, {1402, "t_china02.mp3"}}};
constexpr std::array<Track, 2> kTownCommon{{{1101, "t_common01.mp3"}, {1102, "t_common02.mp3"}}};

constexpr std::array<Track, 3> kFieldEurope{
    {{2301, "r_europe01.mp3"}, {2302, "r_europe02.mp3"}, {2303, "r_europe03.mp3"}}};
constexpr std::array<Track, 7> kFieldArab{{{2201, "r_arab01.mp3"},
                                           {2202, "r_arab02.mp3"},
                                           {2203, "r_arab03.mp3"},
                                           {2204, "r_arab04.mp3"},
                                           {2205, "r_arab05.mp3"},
                                           {2206, "r_arab06.mp3"},
                                           {2207, "r_arab07.mp3"}}};
constexpr std::array<Track, 3> kFieldChina{
    {{2401, "r_china01.mp3"}, {2402, "r_china02.mp3"}, {2403, "r_china03.mp3"}}};

// The position is the index callers pass: 0 Europe, 1 Arab, 2 China, 3 common. It does not follow
// the track numbers, where Arab's 1201 comes before Europe's 1301.
const std::array<std::span<const Track>, 4> kTownLists{kTownEurope, kTownArab, kTownChina, kTownCommon};
// Same order as the towns but without a common list, so field(3) is empty.
const std::array<std::span<const Track>, 3> kFieldLists{kFieldEurope, kFieldArab, kFieldChina};

template <std::size_t N>
std::span<const Track> listAt(const std::array<std::span<const Track>, N>& lists, int index) {
    // A bad index gives an empty span, so callers must check for that before taking a track.
    if (index < 0 || static_cast<std::size_t>(index) >= N) return {};
    return lists[static_cast<std::size_t>(index)];
}

}  // namespace

std::span<const Track> town(int list) {
    return listAt(kTownLists, list);
}

std::span<const Track> field(int background) {
    return listAt(kFieldLists, background);
}

// Towns come first, then fields, each in list order: 11 and 13 tracks, 24 in all.
std::vector<Track> allTracks() {
    std::vector<Track> all;
    for (std::span<const Track> list : kTownLists) all.insert(all.end(), list.begin(), list.end());
    for (std::span<const Track> list : kFieldLists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

}  // namespace libs::enum_::StreamType
