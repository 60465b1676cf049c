#pragma once

#include "sheets/plan/EffectSheetPlan.hpp"

namespace sheetpacker {

// Stand-in drawings for an effect sheet until its art comes: every animation with drawings of its own
// holds each drawing for three frames, a centred box that swells from about half the source frame to all
// of it and shrinks again, so playback can be seen. Gives the "drawings" record of the art file.
sheets::plan::Result<sheets::plan::Json> makeEffectDrawings(const sheets::plan::EffectSheetData& sheet);

}  // namespace sheetpacker
