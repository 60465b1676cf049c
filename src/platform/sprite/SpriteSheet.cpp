/*
 * Builds a sheet from an image and its frame list, and checks once at creation that the frames fit
 * the image. Frames that do not fit are only reported, and stay in the list.
 */
#include "platform/sprite/SpriteSheet.hpp"

#include "platform/log/Logger.hpp"

namespace platform {

namespace {

const Logger& log() {
    static const Logger logger("SpriteSheet");
    return logger;
}

}  // namespace

std::shared_ptr<SpriteSheet> SpriteSheet::create(ImageLibrary& images, const std::string& imagePath,
                                                 std::vector<SpriteFrame> frames) {
    auto sheet = std::shared_ptr<SpriteSheet>(new SpriteSheet());
    sheet->imagePath_ = imagePath;
    sheet->image_ = images.load(imagePath);
    sheet->frames_ = std::move(frames);
    // Without an image there is no size to compare with.
    if (sheet->image_) sheet->reportFramesOutsideImage();
    return sheet;
}

void SpriteSheet::reportFramesOutsideImage() const {
    int outside = 0;
    const SpriteFrame* first = nullptr;
    for (const SpriteFrame& f : frames_) {
        const Rect& r = f.textureRect;
        // Touching the edge counts as inside: in an image 256 wide, a frame at x 200 may be 56
        // wide, not 57.
        const bool inside = r.x >= 0 && r.y >= 0 && r.width >= 0 && r.height >= 0 &&
                            r.right() <= image_->width && r.bottom() <= image_->height;
        if (inside) continue;
        if (!first) first = &f;
        ++outside;
    }
    if (!first) return;
    log().warn("sheet image " + imagePath_ + " is smaller than its frames",
               {{"framesOutside", outside},
                {"firstFrame", first->name},
                {"imageWidth", image_->width},
                {"imageHeight", image_->height}});
}

void SpriteSheet::dispose() {
    // The frame list stays, so sets and sprites can still read sizes and bounds.
    image_.reset();
    disposed_ = true;
}

}  // namespace platform
