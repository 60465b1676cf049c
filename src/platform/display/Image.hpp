#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/DisplayObject.hpp"
#include "platform/render/ImageLibrary.hpp"

namespace platform {

// A bitmap placed by its top-left corner, at its natural size or an explicit one. A missing image keeps its
// size and draws as a placeholder box naming the file.
class Image : public DisplayObject {
  public:
    static constexpr double kMissingSize = 32;

    static std::shared_ptr<Image> create(ImageLibrary& library, const std::string& path,
                                         BaseDir base = BaseDir::Resource,
                                         std::optional<Size> size = std::nullopt);

    const std::string& path() const { return path_; }
    bool isMissing() const { return !image_; }
    // Shows only a part of the bitmap (in its pixels), as sprite frames do.
    void setSource(const Rect& source);
    void setSize(double width, double height) override;

    Rect localBounds() const override { return {0, 0, size_.width, size_.height}; }
    // The whole box of a picture all of whose pixels are opaque.
    std::optional<Rect> opaqueBounds() const override;
    void draw(Renderer& renderer, const DrawState& state) const override;

  private:
    Image() = default;
    std::string path_;
    std::shared_ptr<const LoadedImage> image_;
    Rect source_;
    Size size_;
};

}  // namespace platform
