/*
 * Maps game values to effect numbers and effect numbers to file paths. Each lookup counts a
 * position from 0 into its table, and a position outside it gives nothing; a number found this way
 * can go to soundFile for its path.
 */
#include "libs/enum/EffectType.hpp"

#include <array>
#include <cstdio>
#include <span>

namespace libs::enum_::EffectType {

namespace {

// The order follows the item id, not the effect number: item 110 is entry 10, S_FUR, which is
// effect 49.
constexpr std::array kSpecialtySounds{S_SILK, S_WHEEL,     S_IRON,       S_POWDER, S_BOOK, S_GLASS,
                                      S_COAL, S_DISTILLED, S_FLAVOLRING, S_SULFUR, S_FUR,  S_CARPET};
constexpr int kFirstSpecialtyItem = 100;
constexpr std::array kGatherSounds{GETHERING, QUARRY, MINE, TAX};
constexpr std::array kEquipSounds{I_HEAD, I_BODY, I_MAIN, I_SUB, I_ACCESARY, I_ACCESARY};

std::optional<int> at(std::span<const int> sounds, int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= sounds.size()) return std::nullopt;
    return sounds[static_cast<std::size_t>(position)];
}

}  // namespace

std::optional<std::string> soundFile(int number) {
    if (number < kFirstNumber || number > kLastNumber) return std::nullopt;
    char file[32];
    // Effect 7 gives "res/audio/EFFECT/07.mp3"; the range check above keeps the path within the
    // buffer.
    std::snprintf(file, sizeof file, "res/audio/EFFECT/%02d.mp3", number);
    return std::string(file);
}

std::optional<int> specialtySound(int itemId) {
    return at(kSpecialtySounds, itemId - kFirstSpecialtyItem);
}

std::optional<int> gatherSound(int resource) {
    return at(kGatherSounds, resource);
}

std::optional<int> equipSound(int slot) {
    return at(kEquipSounds, slot);
}

}  // namespace libs::enum_::EffectType
