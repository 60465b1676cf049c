#pragma once

#include <memory>
#include <string>

#include "platform/display/Image.hpp"

namespace cls::utils {

// Images of the client: as a rule placed by their top-left corner at an explicit size.
class ImageEx {
  public:
    explicit ImageEx(platform::ImageLibrary& library) : library_(library) {}

    // Scaled to width × height, top-left corner at (x, y) and anchored there.
    std::shared_ptr<platform::Image> newImage(const std::string& path, double x, double y, double width,
                                              double height) const;
    // The same with the file taken from another base directory.
    std::shared_ptr<platform::Image> newImage(const std::string& path, platform::BaseDir base, double x,
                                              double y, double width, double height) const;
    // Natural size, centred on (x, y) and anchored at its centre.
    std::shared_ptr<platform::Image> newImage(const std::string& path, double x, double y) const;
    // Natural size, anchored at its centre at (0, 0).
    std::shared_ptr<platform::Image> newImage(const std::string& path) const;

    platform::ImageLibrary& library() const { return library_; }

  private:
    platform::ImageLibrary& library_;
};

}  // namespace cls::utils
