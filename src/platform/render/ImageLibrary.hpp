#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

struct SDL_Surface;

namespace platform {

enum class BaseDir { Resource, Documents, Temporary };

// Decoded pixels of one image file, shared by every object that shows it.
struct LoadedImage {
    SDL_Surface* surface = nullptr;
    int width = 0;
    int height = 0;
    std::string key;  // unique per file, for renderer caches
    ~LoadedImage();
};

// Loads image files once from the resource, documents or temporary directory. A resource image missing from
// the resource directory is looked for in the stand-in art tree, so delivered art replaces stand-ins file by
// file. A file that is missing or cannot be decoded gives null and is logged once.
class ImageLibrary {
  public:
    struct Roots {
        std::filesystem::path resource;
        std::filesystem::path documents;
        std::filesystem::path temporary;
        std::filesystem::path standIn;  // generated stand-in art, laid out as the resource directory
    };
    explicit ImageLibrary(Roots roots);
    ~ImageLibrary();

    std::shared_ptr<const LoadedImage> load(const std::string& path, BaseDir base = BaseDir::Resource);
    // Image variants for high-density screens: "a/b.png" becomes "a/b@2.png" when it exists.
    void setVariantSuffix(std::string suffix) { suffix_ = std::move(suffix); }
    void releaseAll() { cache_.clear(); }
    const Roots& roots() const { return roots_; }
    // The resource paths asked for that neither the resource directory nor the stand-in art has.
    const std::set<std::string>& missingResources() const { return missingResources_; }

  private:
    std::filesystem::path resolve(const std::string& path, BaseDir base) const;
    std::filesystem::path withVariant(const std::filesystem::path& file) const;

    Roots roots_;
    std::string suffix_;
    std::map<std::string, std::shared_ptr<const LoadedImage>> cache_;
    std::map<std::string, bool> reportedMissing_;
    std::set<std::string> missingResources_;
};

}  // namespace platform
