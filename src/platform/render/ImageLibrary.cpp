#include "platform/render/ImageLibrary.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

#include "platform/log/Logger.hpp"

namespace platform {

LoadedImage::~LoadedImage() {
    releasePixels();
}

void LoadedImage::releasePixels() const {
    if (surface) SDL_FreeSurface(surface);
    surface = nullptr;
}

ImageLibrary::ImageLibrary(Roots roots) : roots_(std::move(roots)) {}

ImageLibrary::~ImageLibrary() {
    for (auto& [key, decode] : decoding_)
        if (SDL_Surface* surface = decode->take()) SDL_FreeSurface(surface);
}

SDL_Surface* ImageLibrary::Decode::take() {
    SDL_WaitThread(thread, nullptr);
    thread = nullptr;
    return std::exchange(surface, nullptr);
}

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

void ImageLibrary::prefetch(const std::string& path, BaseDir base) {
    std::string key = resolve(path, base).string();
    if (cache_.count(key) || reportedMissing_.count(key) || decoding_.count(key)) return;
    auto decode = std::make_unique<Decode>();
    decode->file = key;
    decode->thread = SDL_CreateThread(
        [](void* data) {
            auto* d = static_cast<Decode*>(data);
            d->surface = IMG_Load(d->file.c_str());
            return 0;
        },
        "image decode", decode.get());
    if (decode->thread) decoding_.emplace(std::move(key), std::move(decode));
}

std::shared_ptr<const LoadedImage> ImageLibrary::load(const std::string& path, BaseDir base) {
    const std::string key = resolve(path, base).string();
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    if (reportedMissing_.count(key)) return nullptr;

    SDL_Surface* surface = nullptr;
    if (auto it = decoding_.find(key); it != decoding_.end()) {
        surface = it->second->take();
        decoding_.erase(it);
    } else {
        surface = IMG_Load(key.c_str());
    }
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
