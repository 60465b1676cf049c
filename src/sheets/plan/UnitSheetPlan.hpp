#pragma once

#include <string>

#include "sheets/plan/JsonReader.hpp"
#include "sheets/plan/SheetPlan.hpp"

namespace sheets::plan {

// Every unit sheet plays at 30 frames a second, with its frames passing twice as fast as that.
constexpr double kUnitFrameRate = 30;
constexpr double kUnitTimeScale = 500;

// The key of a unit sheet's drawing in its art file: the rest pose of a strength stage, which the attack
// and the attacked animation of the stage share, is "rest_<stage>"; any other is "<kind>_<stage>/<letter>"
// ("atk_5/B", "atkd_2/C").
std::string unitImageKey(const std::string& kind, int stage, char letter);

// A unit sheet from its compact data: the set-info rows in declaration order, the two timing patterns, the
// images of stage 5, the reductions that give stages 1 to 4 and the images that lie off that rule.
// Anything that does not add up (start frames, frame counts, names, letters, overrides) is an error.
Result<SheetPlan> planUnitSheet(const Json& data, const std::string& fileName);

}  // namespace sheets::plan
