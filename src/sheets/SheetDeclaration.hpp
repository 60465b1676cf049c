#pragma once

#include <string>
#include <vector>

#include "platform/sprite/SpriteFrame.hpp"
#include "sheets/plan/ArtPositions.hpp"
#include "sheets/plan/SheetPlan.hpp"

namespace sheets {

// One animation as a sheet module registers it: its frame records and registration values.
struct AnimationDeclaration {
    std::string name;
    std::vector<platform::SpriteFrame> frames;
    double frameRate = 0;
    int loopCount = 1;
    double xReference = 0;
    double yReference = 0;
    platform::Size source;
    platform::Rect unscaledSpriteRect;
};

struct SheetDeclaration {
    std::string image;      // the image's file name, as log lines give it
    std::string imagePath;  // where the image library finds it
    double timeScale = 1000;
    bool reportsMemory = false;
    std::vector<AnimationDeclaration> animations;
};

// The frame records of a plan whose drawings have their places in the sheet image; a drawing without a
// place is an error naming it.
plan::Result<SheetDeclaration> declareSheet(const plan::SheetPlan& sheetPlan,
                                            const plan::ArtPositions& positions,
                                            const std::string& imageFolder, const std::string& artFileName);

}  // namespace sheets
