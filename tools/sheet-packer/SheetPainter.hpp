#pragma once

#include <filesystem>
#include <string>

#include "SheetArt.hpp"

namespace sheetpacker {

// Draws the stand-in sheet image on a see-through ground: the tutorial's pointer as a hand, a unit's poses
// as its soldiers, and every other drawing as its effect at its point of the animation. False with `error`
// set on failure.
bool paintSheet(const SheetArt& art, const std::filesystem::path& png, std::string& error);

}  // namespace sheetpacker
