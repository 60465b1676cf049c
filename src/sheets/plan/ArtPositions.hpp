#pragma once

#include <map>
#include <string>

#include "sheets/plan/JsonReader.hpp"
#include "sheets/plan/SheetPlan.hpp"

namespace sheets::plan {

// Where each drawing of a sheet lies in its image (the top left of its texture rectangle), by key. It comes
// with the image, in the art file beside it under "rects": {"rest_5": [x, y], ...}.
using ArtPositions = std::map<std::string, PixelPoint>;

Result<ArtPositions> readArtPositions(const Json& art, const std::string& fileName);

}  // namespace sheets::plan
