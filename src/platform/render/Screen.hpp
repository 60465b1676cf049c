#pragma once

#include <string>
#include <string_view>

#include "platform/display/Geometry.hpp"

namespace platform {

// The logical content area of the device and its high-density image variant.
struct ContentConfig {
    Size size{960, 640};
    // Image files with this suffix replace the plain ones when the output scale reaches imageSuffixScale.
    std::string imageSuffix;
    double imageSuffixScale = 0;

    // The suffix to load images with on an output of this scale (empty for the plain files).
    std::string imageSuffixAt(double outputScale) const;
};

// Tablets (a model name beginning with "iPad") get the larger content area and the "@2" images.
ContentConfig selectContent(std::string_view modelName);

// Letterbox mapping of the logical screen onto an output of any size: one uniform scale, the content centred
// on whole pixels, and black bars on the sides left over.
class Screen {
  public:
    Screen(Size logical, Size output);

    const Size& logical() const { return logical_; }
    const Size& output() const { return output_; }
    double scale() const { return scale_; }
    // The content area in output pixels.
    const Rect& viewport() const { return viewport_; }
    // Logical coordinates to output pixels.
    const Affine& transform() const { return transform_; }

    Point toOutput(Point logical) const { return transform_.apply(logical); }
    Rect outputRect(const Rect& logical) const { return transform_.mapBounds(logical); }
    // Output pixels (a mouse position, say) back to logical coordinates; points on the bars map outside the
    // logical screen.
    Point toLogical(Point output) const;

  private:
    Size logical_;
    Size output_;
    double scale_ = 1;
    Rect viewport_;
    Affine transform_;
};

}  // namespace platform
