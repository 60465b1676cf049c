#pragma once

#include <map>
#include <string>
#include <vector>

#include "sheets/plan/SheetPlan.hpp"

namespace sheetpacker {

struct Packing {
    std::map<std::string, sheets::plan::PixelPoint> positions;
    sheets::plan::PixelSize extent;  // the least image that holds every drawing
};

// Places drawings without overlap, a gap apart, in rows no wider than `maxWidth`: tallest first, each row
// as high as its first drawing. The same drawings always get the same places.
sheets::plan::Result<Packing> packShelves(std::vector<sheets::plan::PlannedImage> images, int maxWidth,
                                          int gap);

}  // namespace sheetpacker
