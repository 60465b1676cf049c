/*
 * Checks the sound effect numbers and the music track lists. For effects, constants and position
 * lookups give a number, and soundFile() turns a number into a path. For music, town() and field()
 * return the tracks of a list, and allTracks() is swept for duplicates. Unknown input gives an
 * empty result in both types.
 */
#include <gtest/gtest.h>

#include <set>

#include "libs/enum/EffectType.hpp"
#include "libs/enum/StreamType.hpp"

namespace libs::enum_ {
namespace {

TEST(EffectType, NumbersNameTwoDigitFilesFromOneToFiftyFive) {
    // Numbers below 10 are padded with a zero, so 7 becomes 07.mp3; 0 and 56 are the first numbers
    // outside the range.
    EXPECT_EQ(EffectType::soundFile(1), "res/audio/EFFECT/01.mp3");
    EXPECT_EQ(EffectType::soundFile(7), "res/audio/EFFECT/07.mp3");
    EXPECT_EQ(EffectType::soundFile(52), "res/audio/EFFECT/52.mp3");
    EXPECT_EQ(EffectType::soundFile(55), "res/audio/EFFECT/55.mp3");
    for (int outside : {-1, 0, 56, 100}) EXPECT_FALSE(EffectType::soundFile(outside)) << outside;
}

TEST(EffectType, KeysCarryTheirNumbers) {
    // Several keys deliberately share a number: BUILDING_TOUCH, SCROLLVIEW_SEL, TROOP and OPTION
    // are all 52, so a number cannot be mapped back to a single key.
    const std::vector<std::pair<int, int>> cases{
        {EffectType::EMPTYGROUND, 1},     {EffectType::TAX, 7},
        {EffectType::R_CHINA, 12},        {EffectType::S_SULFUR, 22},
        {EffectType::S_FUR, 49},          {EffectType::S_CARPET, 50},
        {EffectType::W_BOW, 27},          {EffectType::C_YES, 31},
        {EffectType::C_ERROR, 35},        {EffectType::I_ACCESARY, 40},
        {EffectType::L_CASTLE, 44},       {EffectType::Q_END, 48},
        {EffectType::PATROL, 51},         {EffectType::BUILDING_TOUCH, 52},
        {EffectType::SCROLLVIEW_SEL, 52}, {EffectType::TROOP, 52},
        {EffectType::OPTION, 52},         {EffectType::SCROLLVIEW, 53},
        {EffectType::COMMONBUTTON, 54},   {EffectType::SCROLLVIEW_END, 55},
    };
    for (const auto& [value, number] : cases) EXPECT_EQ(value, number);
    // This key is a string with a file outside the numbered effect folder, so it does not go
    // through soundFile().
    EXPECT_EQ(EffectType::DOVIK, "DOVIK");
    EXPECT_EQ(EffectType::kDovikFile, "res/publisher/dovik.mp3");
}

TEST(EffectType, ListsByPosition) {
    // Specialty ids start at 100 and end at 111. The sounds are not consecutive: id 109 gives 22
    // but id 110 gives 49, so the number cannot be computed from the id by a fixed offset.
    EXPECT_EQ(EffectType::specialtySound(100), EffectType::S_SILK);
    EXPECT_EQ(EffectType::specialtySound(109), EffectType::S_SULFUR);
    EXPECT_EQ(EffectType::specialtySound(110), 49);
    EXPECT_EQ(EffectType::specialtySound(111), 50);
    EXPECT_FALSE(EffectType::specialtySound(99));
    EXPECT_FALSE(EffectType::specialtySound(112));

    EXPECT_EQ(EffectType::gatherSound(0), EffectType::GETHERING);
    EXPECT_EQ(EffectType::gatherSound(3), EffectType::TAX);
    EXPECT_FALSE(EffectType::gatherSound(4));

    EXPECT_EQ(EffectType::equipSound(0), EffectType::I_HEAD);
    // Slots 4 and 5 both give the accessory sound, so six slots share five sounds at most.
    EXPECT_EQ(EffectType::equipSound(4), EffectType::I_ACCESARY);
    EXPECT_EQ(EffectType::equipSound(5), EffectType::I_ACCESARY);
    EXPECT_FALSE(EffectType::equipSound(-1));
    EXPECT_FALSE(EffectType::equipSound(6));
}

TEST(StreamType, ListsHoldTheirTracks) {
    // The size checks are ASSERTs because the lines after them index into the list, which is
    // undefined past its end.
    ASSERT_EQ(StreamType::town(0).size(), 3u);
    EXPECT_EQ(StreamType::town(0)[0].id, 1301);
    EXPECT_EQ(StreamType::town(0)[0].file, "t_europe01.mp3");
    ASSERT_EQ(StreamType::town(1).size(), 4u);
    EXPECT_EQ(StreamType::town(1)[3].file, "t_arab04.mp3");
    // The common list is reached through the same town() call, under an index of its own.
    ASSERT_EQ(StreamType::town(StreamType::kCommonTownList).size(), 2u);
    EXPECT_EQ(StreamType::town(StreamType::kCommonTownList)[1].id, 1102);

    const auto arab = StreamType::field(1);
    ASSERT_EQ(arab.size(), 7u);
    for (std::size_t i = 0; i < arab.size(); ++i) {
        // Track ids count from i = 0 but file numbers from 1: the last entry, i = 6, is id 2207
        // with r_arab07.mp3.
        EXPECT_EQ(arab[i].id, 2201 + static_cast<int>(i));
        EXPECT_EQ(arab[i].file, "r_arab0" + std::to_string(i + 1) + ".mp3");
    }
    EXPECT_EQ(StreamType::field(2)[2].file, "r_china03.mp3");
}

TEST(StreamType, UnknownListIsEmpty) {
    EXPECT_TRUE(StreamType::town(-1).empty());
    EXPECT_TRUE(StreamType::town(4).empty());
    EXPECT_TRUE(StreamType::field(3).empty());
}

TEST(StreamType, EveryListCanAvoidRepeatingATrackAndEveryFileIsDistinct) {
    // A list with a single track would leave no other one to switch to, so two is the minimum for
    // each.
    for (int list = 0; list <= StreamType::kCommonTownList; ++list)
        EXPECT_GE(StreamType::town(list).size(), 2u);
    for (int bg = 0; bg <= 2; ++bg) EXPECT_GE(StreamType::field(bg).size(), 2u);

    std::set<std::string_view> files;
    std::set<int> ids;
    for (const Track& track : StreamType::allTracks()) {
        EXPECT_TRUE(track.file.ends_with(".mp3")) << track.file;
        // Both the file and the id must be unique across all lists, not just within one.
        EXPECT_TRUE(files.insert(track.file).second) << track.file;
        EXPECT_TRUE(ids.insert(track.id).second) << track.id;
    }
    EXPECT_EQ(files.size(), 24u);
}

}  // namespace
}  // namespace libs::enum_
