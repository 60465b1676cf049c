#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui::popup::ladder {

// Where a ladder run stands: the lap and the current stage (counted from 1) of a run counter with `stages`
// stages to a lap. A counter of -1 (no run) stands on lap 0.
struct Position {
    int64_t lap = 1;
    int64_t current = 1;
};
Position position(int64_t counter, int64_t stages);

// A ranking row's attainment, "lap-stage": 0 reads 1-0, a multiple of the stage count the last stage of the
// lap before.
std::string attainment(int64_t counter, int64_t stages);
struct LapStage {
    int64_t lap = 1, stage = 0;
};
LapStage lapStage(int64_t counter, int64_t stages);

// The lap of a counter counted ten stages to a lap (the ranking's goal line and the result dialog).
int64_t tenStageLap(int64_t counter);

// A count raised by the lap's multiplier, rounded down.
int64_t scaled(int64_t count, double multiplier);

// One troop of an NPC's formation: its entry (1 to 9) and its grid cell.
struct FormationTroop {
    int entry = 0;
    int column = 0;  // 0 left, 2 right
    int row = 0;     // 0 top, 1 middle, 2 bottom
    int type = 0;
    int64_t count = 0;
};
// The troops of a formation text (nine "type/count" entries joined by ","); empty cells and entries that do
// not read as two numbers are left out.
std::vector<FormationTroop> formation(const std::string& milformed);

// A wire date (14 digits) as "yy/mm/dd"; "" for a shorter text.
std::string shortDate(const std::string& wireDate);

}  // namespace ui::popup::ladder
