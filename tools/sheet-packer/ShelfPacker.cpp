/*
 * Sorts its own copy of the drawings, then places them in one pass, left to right and row by row.
 */
#include "ShelfPacker.hpp"

#include <algorithm>

namespace sheetpacker {

using sheets::plan::PlannedImage;

sheets::plan::Result<Packing> packShelves(std::vector<PlannedImage> images, int maxWidth, int gap) {
    std::sort(images.begin(), images.end(), [](const PlannedImage& a, const PlannedImage& b) {
        if (a.size.height != b.size.height) return a.size.height > b.size.height;
        if (a.size.width != b.size.width) return a.size.width > b.size.width;
        // std::sort is not stable, so the key decides between equal sizes.
        return a.key < b.key;
    });
    Packing packing;
    int x = 0, rowTop = 0, rowHeight = 0;
    for (const PlannedImage& image : images) {
        if (image.size.width > maxWidth)
            return sheets::plan::Result<Packing>::failure("image " + image.key + " is wider than the sheet");
        // With maxWidth 100 and gap 2, x is 62 after a width of 60: a width of 38 still fits, 39
        // starts a new row.
        if (x > 0 && x + image.size.width > maxWidth) {
            rowTop += rowHeight + gap;
            x = 0;
            rowHeight = 0;
        }
        packing.positions[image.key] = {x, rowTop};
        rowHeight = std::max(rowHeight, image.size.height);
        // Taken before the gap is added to x, so the extent has no trailing gap.
        packing.extent.width = std::max(packing.extent.width, x + image.size.width);
        packing.extent.height = std::max(packing.extent.height, rowTop + image.size.height);
        x += image.size.width + gap;
    }
    return packing;
}

}  // namespace sheetpacker
