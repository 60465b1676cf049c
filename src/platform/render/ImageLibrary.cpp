#include "platform/render/ImageLibrary.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log/Logger.hpp"

namespace platform {

LoadedImage::~LoadedImage() {
    if (surface) SDL_FreeSurface(surface);
}

ImageLibrary::ImageLibrary(Roots roots) : roots_(std::move(roots)) {}

ImageLibrary::~ImageLibrary() = default;

namespace {

bool isThere(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

}  // namespace

std::filesystem::path ImageLibrary::withVariant(const std::filesystem::path& file) const {
    if (suffix_.empty()) return file;
    std::filesystem::path variant = file;
    variant.replace_filename(file.stem().string() + suffix_ + file.extension().string());
    return isThere(variant) ? variant : file;
}

std::filesystem::path ImageLibrary::resolve(const std::string& path, BaseDir base) const {
    if (base == BaseDir::Resource) {
        const std::filesystem::path delivered = withVariant(roots_.resource / path);
        if (roots_.standIn.empty() || isThere(delivered)) return delivered;
        const std::filesystem::path standIn = withVariant(roots_.standIn / path);
        return isThere(standIn) ? standIn : delivered;
    }
    const std::filesystem::path& root = base == BaseDir::Documents ? roots_.documents : roots_.temporary;
    return withVariant(root / path);
}

std::shared_ptr<const LoadedImage> ImageLibrary::load(const std::string& path, BaseDir base) {
    const std::filesystem::path file = resolve(path, base);
    const std::string key = file.string();
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    if (reportedMissing_.count(key)) return nullptr;

    SDL_Surface* surface = IMG_Load(key.c_str());
    if (!surface) {
        reportedMissing_[key] = true;
        if (base == BaseDir::Resource) missingResources_.insert(path);
        static const Logger log("ImageLibrary");
        log.warn("cannot load image " + key, IMG_GetError());
        return nullptr;
    }
    auto image = std::make_shared<LoadedImage>();
    image->surface = surface;
    image->width = surface->w;
    image->height = surface->h;
    image->key = key;
    cache_[key] = image;
    return image;
}

}  // namespace platform
