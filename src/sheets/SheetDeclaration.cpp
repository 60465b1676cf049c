/*
 * Turns a sheet plan, which knows its drawings only by key, into the frame records the sprite
 * runtime takes. The sheet's own values are copied first, then each planned frame is joined with
 * its place in the sheet image through the positions map. The first drawing without a place ends
 * the whole call with a failure, so a caller never gets a partly filled sheet.
 */
#include "sheets/SheetDeclaration.hpp"

namespace sheets {

namespace {

platform::Rect toRect(const plan::PixelRect& r) {
    return {static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.width),
            static_cast<double>(r.height)};
}

platform::Size toSize(const plan::PixelSize& s) {
    return {static_cast<double>(s.width), static_cast<double>(s.height)};
}

}  // namespace

plan::Result<SheetDeclaration> declareSheet(const plan::SheetPlan& sheetPlan,
                                            const plan::ArtPositions& positions,
                                            const std::string& imageFolder, const std::string& artFileName) {
    SheetDeclaration sheet;
    sheet.image = sheetPlan.image;
    sheet.imagePath = imageFolder.empty() ? sheetPlan.image : imageFolder + "/" + sheetPlan.image;
    sheet.timeScale = sheetPlan.timeScale;
    sheet.reportsMemory = sheetPlan.reportsMemory;
    for (const plan::PlannedAnimation& a : sheetPlan.animations) {
        AnimationDeclaration d;
        d.name = a.name;
        d.frameRate = a.frameRate;
        d.xReference = a.xReference;
        d.yReference = a.yReference;
        d.source = toSize(a.source);
        d.unscaledSpriteRect = toRect(a.unscaledSpriteRect);
        for (std::size_t i = 0; i < a.frames.size(); ++i) {
            const plan::PlannedFrame& f = a.frames[i];
            auto at = positions.find(f.image);
            if (at == positions.end())
                return plan::Result<SheetDeclaration>::failure(artFileName + ": no position for image " +
                                                               f.image + " (" + a.name + ")");
            // The art file gives only the top left, so the size comes from the drawing's rectangle
            // in the source frame; both must have the same scale. A drawing at [300, 40] with
            // inSource {10, 20, 64, 48} gets the texture {300, 40, 64, 48} and, if trimmed, the
            // offset (10, 20).
            const plan::PixelRect texture{at->second.x, at->second.y, f.inSource.width, f.inSource.height};
            d.frames.push_back({a.name + "-" + std::to_string(i + 1),
                                f.trimmed ? platform::Point{static_cast<double>(f.inSource.x),
                                                            static_cast<double>(f.inSource.y)}
                                          : platform::Point{},
                                toRect(texture), d.source, f.trimmed});
        }
        sheet.animations.push_back(std::move(d));
    }
    return sheet;
}

}  // namespace sheets
