#pragma once

#include <string>
#include <vector>

#include "ShelfPacker.hpp"
#include "sheets/plan/JsonReader.hpp"

namespace sheetpacker {

// The stand-in art of one sheet: its drawings in order of first use, their places, and the art file's
// content (marked as made by this packer).
struct SheetArt {
    std::vector<sheets::plan::PlannedImage> images;
    Packing packing;
    sheets::plan::Json drawings;  // effect sheets only: the stand-in drawings
    std::string image;            // the sheet image's file name
};

inline constexpr const char* kGenerator = "sheet-packer";

// The art of a sheet from its data file's content.
sheets::plan::Result<SheetArt> computeArt(const sheets::plan::Json& data, const std::string& dataFileName);

// The art file's text: one drawing a line, in order of first use.
std::string artFileText(const SheetArt& art);

}  // namespace sheetpacker
