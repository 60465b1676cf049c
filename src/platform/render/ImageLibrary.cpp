/*
 * Turns image paths into shared ARGB pictures, decoded on the calling thread or ahead of time on a
 * worker. A path is first resolved to a file, whose name keys the cache, the failures and the
 * running prefetches alike. A prefetch lives in decoding_ until a load takes its pixels or a scene
 * change drops it; one dropped before its worker is done waits in abandoned_. The maps have no
 * lock, so the library's methods must not run at the same time on several threads; a worker
 * touches only its own Decode.
 */
#include "platform/render/ImageLibrary.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <utility>

#include "platform/log/Logger.hpp"

namespace platform {

LoadedImage::~LoadedImage() {
    releasePixels();
}

SDL_Surface* LoadedImage::pixels() const {
    if (!surface) surface = decodePicture(key, nullptr);
    return surface;
}

void LoadedImage::releasePixels() const {
    if (surface) SDL_FreeSurface(surface);
    surface = nullptr;
}

ImageLibrary::ImageLibrary(Roots roots) : roots_(std::move(roots)) {}

// A worker writes into its Decode, so none may be destroyed while its thread runs: unfinished ones
// move to abandoned_, and take() there waits for each.
ImageLibrary::~ImageLibrary() {
    releasePrefetched([](const Decode&) { return true; });
    for (auto& decode : abandoned_)
        if (SDL_Surface* surface = decode->take()) SDL_FreeSurface(surface);
}

// Joins the worker before touching its result, then hands the surface to the caller, who must free
// it. A second call finds both fields null and returns null.
SDL_Surface* ImageLibrary::Decode::take() {
    SDL_WaitThread(thread, nullptr);
    thread = nullptr;
    return std::exchange(surface, nullptr);
}

namespace {

bool allOpaque(const SDL_Surface& argb) {
    for (int y = 0; y < argb.h; ++y) {
        // Rows are found by pitch, in bytes, since a row may be longer than its w pixels.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) + y * argb.pitch);
        for (int x = 0; x < argb.w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

}  // namespace

SDL_Surface* decodePicture(const std::string& file, bool* opaque) {
    SDL_Surface* decoded = IMG_Load(file.c_str());
    if (!decoded) return nullptr;
    // Transparency comes with an alpha channel, or as a colour key (a tRNS chunk: a clear palette entry or
    // one clear colour), which the conversion turns into clear pixels.
    const bool mayBeClear =
        decoded->format->Amask != 0 || decoded->format->palette || SDL_HasColorKey(decoded) == SDL_TRUE;
    SDL_Surface* argb = decoded;
    if (decoded->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(decoded);
        if (!argb) return nullptr;
    }
    // The pixel scan is skipped for a format that cannot hold transparency.
    if (opaque) *opaque = !mayBeClear || allOpaque(*argb);
    return argb;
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

void ImageLibrary::releasePrefetched(const std::function<bool(const Decode&)>& unused) {
    for (auto it = decoding_.begin(); it != decoding_.end();) {
        if (!unused(*it->second)) {
            ++it;
            continue;
        }
        if (it->second->decoded) {
            if (SDL_Surface* surface = it->second->take()) SDL_FreeSurface(surface);
        } else {
            // Taking the pixels now would block until the decode ends. Moving the unique_ptr
            // leaves the Decode at the address its worker holds.
            abandoned_.push_back(std::move(it->second));
        }
        it = decoding_.erase(it);
    }
}

void ImageLibrary::reapAbandoned() {
    std::erase_if(abandoned_, [](const std::unique_ptr<Decode>& decode) {
        if (!decode->decoded) return false;
        if (SDL_Surface* surface = decode->take()) SDL_FreeSurface(surface);
        return true;
    });
}

void ImageLibrary::releaseUnshownPixels() {
    // A use count of 1 means the cache holds the only reference.
    for (const auto& [key, image] : cache_)
        if (image->scaled && image.use_count() == 1) image->releasePixels();
}

void ImageLibrary::sceneEntered(const std::string& name) {
    reapAbandoned();
    releaseUnshownPixels();
    // A prefetch made at count 3 goes once sceneAsked has raised the count to 4 and another scene
    // enters; one made after that request carries 4 and stays. This must run before the loop
    // below, or the entering scene's own pictures would be marked arrived and dropped at once.
    releasePrefetched(
        [&](const Decode& d) { return d.arrived || (d.scene != name && d.askedAt < changesAsked_); });
    for (auto& [key, decode] : decoding_)
        if (decode->scene == name) decode->arrived = true;
}

void ImageLibrary::prefetch(const std::string& path, const std::string& forScene, BaseDir base) {
    reapAbandoned();
    releasePrefetched([&](const Decode& d) {
        return !d.arrived && d.scene != forScene && d.scene != askedFor_ && d.askedAt < changesAsked_;
    });
    std::string key = resolve(path, base).string();
    if (auto it = decoding_.find(key); it != decoding_.end()) {
        // A repeated prefetch keeps the decode already there and only renews its claim, so it
        // counts as new for the given scene.
        it->second->scene = forScene;
        it->second->askedAt = changesAsked_;
        it->second->arrived = false;
        return;
    }
    if (cache_.count(key) || reportedMissing_.count(key)) return;
    auto decode = std::make_unique<Decode>();
    decode->file = key;
    decode->scene = forScene;
    decode->askedAt = changesAsked_;
    decode->thread = SDL_CreateThread(
        [](void* data) {
            auto* d = static_cast<Decode*>(data);
            d->surface = decodePicture(d->file, &d->opaque);
            // Set last: whoever reads true here may also read surface and opaque without joining
            // the thread.
            d->decoded = true;
            return 0;
        },
        "image decode", decode.get());
    // If no thread could be started the entry is dropped, and a later load decodes the file
    // itself.
    if (decode->thread) decoding_.emplace(std::move(key), std::move(decode));
}

namespace {

std::size_t bytesOf(const SDL_Surface* surface) {
    return surface ? static_cast<std::size_t>(surface->h) * static_cast<std::size_t>(surface->pitch) : 0;
}

}  // namespace

std::size_t ImageLibrary::heldPixelBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, image] : cache_) bytes += bytesOf(image->surface);
    // The surface of an unfinished decode still belongs to its worker, so it is not read.
    for (const auto& [key, decode] : decoding_)
        if (decode->decoded) bytes += bytesOf(decode->surface);
    return bytes;
}

bool ImageLibrary::prefetching() const {
    return std::any_of(decoding_.begin(), decoding_.end(),
                       [](const auto& entry) { return !entry.second->decoded; });
}

bool ImageLibrary::prefetching(const std::string& path, BaseDir base) const {
    const auto it = decoding_.find(resolve(path, base).string());
    return it != decoding_.end() && !it->second->decoded;
}

std::shared_ptr<const LoadedImage> ImageLibrary::load(const std::string& path, BaseDir base) {
    const std::string key = resolve(path, base).string();
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    // A failed file is not tried again, even after releaseAll, which empties only the cache.
    if (reportedMissing_.count(key)) return nullptr;

    SDL_Surface* surface = nullptr;
    bool opaque = false;
    if (auto it = decoding_.find(key); it != decoding_.end()) {
        surface = it->second->take();
        // Read after take(), whose join guarantees that the worker has written it.
        opaque = it->second->opaque;
        decoding_.erase(it);
    } else {
        surface = decodePicture(key, &opaque);
    }
    if (!surface) {
        reportedMissing_[key] = true;
        if (base == BaseDir::Resource) missingResources_.insert(path);
        static const Logger log("ImageLibrary");
        log.warn("cannot load image " + key, IMG_GetError());
        return nullptr;
    }
    auto image = std::make_shared<LoadedImage>();
    // From here the image owns the surface and frees it in its destructor.
    image->surface = surface;
    image->width = surface->w;
    image->height = surface->h;
    image->opaque = opaque;
    image->key = key;
    cache_[key] = image;
    return image;
}

}  // namespace platform
