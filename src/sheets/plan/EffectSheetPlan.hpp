#pragma once

#include <string>
#include <vector>

#include "sheets/plan/JsonReader.hpp"
#include "sheets/plan/SheetPlan.hpp"

namespace sheets::plan {

// One animation of an effect sheet as its data declares it. An animation that shows the drawings of
// another (`drawingsOf`) has no drawings of its own.
struct EffectAnimation {
    std::string name;
    int frameCount = 0;
    double frameRate = 0;
    double xReference = 0;
    double yReference = 0;
    PixelSize source;
    std::string drawingsOf;

    const std::string& drawingsOwner() const { return drawingsOf.empty() ? name : drawingsOf; }
};

struct EffectSheetData {
    std::string image;
    double timeScale = 1000;
    bool reportsMemory = false;
    std::vector<EffectAnimation> animations;
};

// The declared values of an effect sheet: per animation its start frame, frame count, frame rate,
// reference point and source size, in declaration order.
Result<EffectSheetData> readEffectSheet(const Json& data, const std::string& fileName);

// The drawings of an effect sheet come with its art: per animation that owns drawings, a timing pattern
// and the place of each lettered drawing in the source frame:
// {"dmg_eff0": {"pattern": "AAA-BBB", "images": {"A": [x, y, width, height], ...}}, ...}.
// A drawing's key is "<owner>/<letter>".
Result<SheetPlan> planEffectSheet(const EffectSheetData& sheet, const Json& drawings,
                                  const std::string& artFileName);

}  // namespace sheets::plan
