/*
 * Builds a unit's sheet plan in code instead of reading data files, so the resource root goes
 * unused. Two kinds times five stages give the ten animations, and the plan then goes through
 * `declareSheet` with a single drawing position.
 */
#include "sheets/PlaceholderUnitSheet.hpp"

#include "sheets/SheetDataModule.hpp"
#include "sheets/plan/UnitSheetPlan.hpp"

namespace sheets {

namespace {

constexpr plan::PixelSize kDrawing{124, 114};
// The drawing's top left lies 126 right of and 151 below the sprite's origin, as a unit's rest pose does.
constexpr double kXReference = -126 - kDrawing.width / 2.0;
// Both references negate the offset to the drawing's centre: 126 + 62 gives -188 across and 151 +
// 57 gives -208 down.
constexpr double kYReference = -151 - kDrawing.height / 2.0;
constexpr int kAttackFrames = 22;
constexpr int kAttackedFrames = 15;
const char* const kDrawingKey = "unit";

}  // namespace

PlaceholderUnitSheet::PlaceholderUnitSheet(int unitType)
    : SheetModuleForm(moduleName(unitType)), unitType_(unitType) {}

plan::Result<SheetDeclaration> PlaceholderUnitSheet::declare(const std::filesystem::path&) const {
    plan::SheetPlan sheetPlan;
    sheetPlan.image = "m" + std::to_string(unitType_) + ".png";
    sheetPlan.timeScale = plan::kUnitTimeScale;
    for (const auto& [kind, frames] : {std::pair{"atk", kAttackFrames}, std::pair{"atkd", kAttackedFrames}})
        for (int stage = 1; stage <= 5; ++stage) {
            plan::PlannedAnimation a;
            a.name = std::to_string(unitType_) + "_" + kind + "_" + std::to_string(stage);
            a.frameRate = plan::kUnitFrameRate;
            a.xReference = kXReference;
            a.yReference = kYReference;
            a.source = kDrawing;
            a.unscaledSpriteRect = {0, 0, kDrawing.width, kDrawing.height};
            // All frames repeat the same key and rectangle, which is why one entry for the key is
            // enough in the positions passed below.
            a.frames.assign(frames, {kDrawingKey, a.unscaledSpriteRect, false});
            sheetPlan.animations.push_back(std::move(a));
        }
    return declareSheet(sheetPlan, {{kDrawingKey, {0, 0}}}, kSheetFolder, "placeholder");
}

}  // namespace sheets
