#pragma once

#include <filesystem>
#include <string>

#include "SheetArt.hpp"

namespace sheetpacker {

// Draws the stand-in sheet image: each drawing a flat box in a colour of its letter, with the letter and,
// where it fits, the drawing's animation or stage. False with `error` set on failure.
bool paintSheet(const SheetArt& art, const std::filesystem::path& png, const std::string& fontFile,
                std::string& error);

}  // namespace sheetpacker
