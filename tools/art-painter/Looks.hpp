#pragma once

#include <string>

#include "Canvas.hpp"
#include "Catalogue.hpp"

namespace artpainter {

// Whether `look` is one the painter draws.
bool knownLook(const std::string& look);

// Paints `entry` on a canvas of its size, in its look: buttons with distinct off, on (pressed or chosen) and
// disabled states and room for a caption; popup frames and panels with a border and corners; icons as
// coloured discs with a short glyph; building tiles coloured per type with their name; portraits as tinted
// silhouettes; map backgrounds as terrain; world areas as tinted shapes.
void paintLook(const ArtEntry& entry, paintkit::Canvas& canvas, paintkit::Fonts& fonts);

}  // namespace artpainter
