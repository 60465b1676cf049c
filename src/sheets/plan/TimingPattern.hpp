#pragma once

#include <string>
#include <string_view>

#include "sheets/plan/Result.hpp"

namespace sheets::plan {

// The drawing of each frame of an animation, one letter per frame ("AA-BBB-CCC-A"): letters name the
// drawings in order of first use, A first, and a hyphen stands wherever the drawing changes. The result
// holds one letter per frame.
Result<std::string> parseTimingPattern(std::string_view pattern);

}  // namespace sheets::plan
