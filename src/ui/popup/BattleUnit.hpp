#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "libs/model/BattleRecord.hpp"
#include "platform/display/Geometry.hpp"

namespace ui::popup {

using libs::model::BattleSide;

// Where the sprite of each formation slot stands on the 960 × 640 field, by side and slot (1 to 9): front
// column first, each column 110 further back; the right side is the left turned by half a circle.
platform::Point formationPoint(BattleSide side, int slot);

// One unit on the field as the replay changes it: its men, its strength stage and whether it leaves.
struct BattleUnit {
    static constexpr int kFullStage = 5;

    BattleSide side = BattleSide::Left;
    int slot = 1;
    int name = 0;  // the unit type
    int64_t total = 0;
    int64_t nowTotal = 0;
    int amt = kFullStage;
    bool Retreat = false;
    int attackType = 0;
    double popval = 0;
    bool rev = false;  // the left side, drawn mirrored

    // Adds (positive) or takes away (negative) men and sets the stage from the share lost against the start:
    // 5 below 14 %, 4 below 28 %, 3 below 42 %, 2 below 56 %, else 1.
    void atkdDmg(int64_t men);
    void restore();

    std::string attackAnimation() const;  // "<type>_atk_<stage>"
    std::string hitAnimation() const;     // "<type>_atkd_<stage>"
    std::string idlePose() const { return attackAnimation(); }
    platform::Point point() const { return formationPoint(side, slot); }
};

}  // namespace ui::popup
