/*
 * Works out where a unit stands, how many men it has left and which strength stage that gives.
 * atkdDmg and restore change nowTotal and amt together, and both animation names are built from
 * name and amt. A name fetched before a change of men therefore still carries the old stage.
 */
#include "ui/popup/BattleUnit.hpp"

#include <limits>

namespace ui::popup {

namespace {

constexpr std::array<platform::Point, 9> kLeftPoints{{{527, 185},
                                                      {567, 60},
                                                      {487, 300},
                                                      {417, 185},
                                                      {457, 60},
                                                      {377, 300},
                                                      {307, 185},
                                                      {347, 60},
                                                      {267, 300}}};
// Each x is 960 minus that of a left point in the same row, with the outer two slots of a column
// swapped: left slot 2 at (567, 60) is mirrored by right slot 3 at (393, 60).
constexpr std::array<platform::Point, 9> kRightPoints{{{433, 185},
                                                       {473, 300},
                                                       {393, 60},
                                                       {543, 185},
                                                       {583, 300},
                                                       {503, 60},
                                                       {653, 185},
                                                       {693, 300},
                                                       {613, 60}}};

}  // namespace

platform::Point formationPoint(BattleSide side, int slot) {
    // A slot outside 1 to 9 falls back to the place of slot 1 instead of reading past the table.
    const std::size_t index = slot >= 1 && slot <= 9 ? static_cast<std::size_t>(slot - 1) : 0;
    return side == BattleSide::Left ? kLeftPoints[index] : kRightPoints[index];
}

// The sum saturates on overflow but is not held between 0 and total. Retreat is left as it is.
void BattleUnit::atkdDmg(int64_t men) {
    if (__builtin_add_overflow(nowTotal, men, &nowTotal))
        nowTotal = men > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    // Compared in whole hundredths of the start so that exactly 14 % lost is a new stage; in 128 bits, as
    // a hundred times a count of men need not fit in 64.
    using Wide = __int128;
    // Gains above the start make this negative, which still gives the full stage.
    const Wide lostHundredths = (Wide{total} - Wide{nowTotal}) * 100;
    constexpr std::array<int64_t, 4> kStageEdges{14, 28, 42, 56};
    amt = 1;
    // The first edge not yet reached decides. With a total of 1000, 861 men left give 13900 <
    // 14000 and stage 5, while 860 give 14000, which is not below 14000, and so stage 4. With a
    // total and nowTotal of 0 no edge matches and stage 1 stays.
    for (std::size_t step = 0; step < kStageEdges.size(); ++step) {
        if (lostHundredths < Wide{kStageEdges[step]} * total) {
            amt = kFullStage - static_cast<int>(step);
            break;
        }
    }
}

void BattleUnit::restore() {
    nowTotal = total;
    amt = kFullStage;
    Retreat = false;
}

std::string BattleUnit::attackAnimation() const {
    return std::to_string(name) + "_atk_" + std::to_string(amt);
}

std::string BattleUnit::hitAnimation() const {
    return std::to_string(name) + "_atkd_" + std::to_string(amt);
}

}  // namespace ui::popup
