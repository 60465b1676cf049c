/*
 * Lists each drawing of a plan once, in the order first met, and fails if one key appears with two
 * sizes.
 */
#include "sheets/plan/SheetPlan.hpp"

#include <map>

namespace sheets::plan {

Result<std::vector<PlannedImage>> distinctImages(const SheetPlan& plan) {
    std::vector<PlannedImage> images;
    std::map<std::string, PixelSize> sizes;
    for (const PlannedAnimation& animation : plan.animations)
        for (const PlannedFrame& frame : animation.frames) {
            // emplace leaves an existing entry alone, so `it` holds the size first seen. A key met
            // at 64 x 48 and later at 64 x 50 fails; the same size at another offset passes.
            auto [it, added] = sizes.emplace(frame.image, frame.inSource.size());
            if (added) {
                images.push_back({frame.image, it->second});
            } else if (!(it->second == frame.inSource.size())) {
                return Result<std::vector<PlannedImage>>::failure(
                    "image " + frame.image + " has two sizes (in " + animation.name + ")");
            }
        }
    return images;
}

}  // namespace sheets::plan
