/*
 * Creates images from one shared image library in two styles: sized ones loaded from a chosen base
 * directory, and natural-size ones anchored at their centre. The shorter overloads forward to the
 * fuller ones. The library is held by reference and must outlive this object.
 */
#include "cls/utils/ImageEx.hpp"

namespace cls::utils {

std::shared_ptr<platform::Image> ImageEx::newImage(const std::string& path, platform::BaseDir base, double x,
                                                   double y, double width, double height) const {
    auto image = platform::Image::create(library_, path, base, platform::Size{width, height});
    image->setPosition(x, y);
    return image;
}

std::shared_ptr<platform::Image> ImageEx::newImage(const std::string& path, double x, double y, double width,
                                                   double height) const {
    // Without a base directory the file is looked up among the resources.
    return newImage(path, platform::BaseDir::Resource, x, y, width, height);
}

std::shared_ptr<platform::Image> ImageEx::newImage(const std::string& path, double x, double y) const {
    auto image = platform::Image::create(library_, path);
    // Makes x and y mean the image's centre; the sized overload sets no reference point of its
    // own.
    image->setReferencePoint(platform::ReferencePoint::Center);
    image->setPosition(x, y);
    return image;
}

std::shared_ptr<platform::Image> ImageEx::newImage(const std::string& path) const {
    return newImage(path, 0, 0);
}

}  // namespace cls::utils
