#pragma once

#include "sheets/plan/EffectSheetPlan.hpp"

namespace sheetpacker {

// Stand-in drawings for an effect sheet until its art comes: every animation with drawings of its own
// holds each drawing for three frames, each drawing as large as the animation's frame (the painter draws
// the effect's course over them). Gives the "drawings" record of the art file.
sheets::plan::Result<sheets::plan::Json> makeEffectDrawings(const sheets::plan::EffectSheetData& sheet);

}  // namespace sheetpacker
