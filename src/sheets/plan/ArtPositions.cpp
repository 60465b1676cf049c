/*
 * Reads the "rects" object of an art file into a map from drawing key to top-left pixel, stopping
 * at the first bad entry and failing with its path.
 */
#include "sheets/plan/ArtPositions.hpp"

namespace sheets::plan {

Result<ArtPositions> readArtPositions(const Json& art, const std::string& fileName) {
    JsonReader in(fileName);
    ArtPositions positions;
    const Json& rects = in.object(art, "rects", "");
    for (const auto& [key, value] : rects.items()) {
        positions[key] = in.point(value, "rects." + key);
        if (in.failed()) break;
    }
    if (in.failed()) return Result<ArtPositions>::failure(in.error());
    return positions;
}

}  // namespace sheets::plan
