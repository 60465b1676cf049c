/*
 * Creates a bitmap object from the image library and hands its pixels, box and paint to the
 * renderer. The box size is settled at creation and can be replaced by setSize, independently of
 * which part of the bitmap is shown.
 */
#include "platform/display/Image.hpp"

#include "platform/render/Renderer.hpp"

namespace platform {

std::shared_ptr<Image> Image::create(ImageLibrary& library, const std::string& path, BaseDir base,
                                     std::optional<Size> size) {
    auto image = std::shared_ptr<Image>(new Image());
    image->initReferencePoint(ReferencePoint::TopLeft);
    image->path_ = path;
    image->image_ = library.load(path, base);
    // An explicit size wins even when loading gave no image.
    if (size) {
        image->size_ = *size;
    } else if (image->image_) {
        image->size_ = {static_cast<double>(image->image_->width),
                        static_cast<double>(image->image_->height)};
    } else {
        image->size_ = {kMissingSize, kMissingSize};
    }
    return image;
}

void Image::setSource(const Rect& source) {
    if (!mutable_()) return;
    // The box keeps its size when the source changes.
    source_ = source;
    markChanged();
}

void Image::setSize(double width, double height) {
    if (!mutable_()) return;
    size_ = {width, height};
    markChanged();
}

// The source part needs no test, as any part of an opaque bitmap is opaque. Alpha and tint are
// left to the caller.
std::optional<Rect> Image::opaqueBounds() const {
    if (!image_ || !image_->opaque) return std::nullopt;
    return localBounds();
}

void Image::draw(Renderer& renderer, const DrawState& state) const {
    ImageDraw d;
    d.image = image_.get();
    d.path = path_;
    d.source = source_;
    d.dest = localBounds();
    d.paint = {state.transform, state.alpha, tint()};
    renderer.drawImage(d);
}

}  // namespace platform
