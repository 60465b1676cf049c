#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Thread;

namespace platform {

enum class BaseDir { Resource, Documents, Temporary };

// One image file, shared by every object that shows it. Its decoded pixels (32-bit ARGB) are kept only until
// the renderer has made its texture, which is then the one copy; an upload after that decodes the file again.
// A picture drawn only scaled keeps its pixels, for copies at other sizes, while something shows it.
struct LoadedImage {
    mutable SDL_Surface* surface = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false;          // every pixel fully opaque, found when the file was first decoded
    std::string key;              // the file's path: unique per file, for renderer caches
    mutable bool scaled = false;  // a scaled copy was made from its pixels, which the renderer keeps
    ~LoadedImage();
    // The decoded pixels, decoded again when they were released; null when the file no longer decodes.
    SDL_Surface* pixels() const;
    void releasePixels() const;
};

// Decodes an image file into 32-bit ARGB pixels, the format every texture and scaled copy is made from, and
// tells whether all of them are opaque; null when the file cannot be decoded. Safe on any thread.
SDL_Surface* decodePicture(const std::string& file, bool* opaque);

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
    // Starts decoding the file on a worker thread for the scene `forScene` about to open, so that a later
    // load only takes the pixels; that load waits for a decode still running. Pixels no load takes are let
    // go: those prefetched for a scene that has not come when a prefetch for another one starts in a later
    // change to a third scene (prefetches of one change may be for several scenes that could come next, and
    // the scene being changed to may ask for pictures of the next), and those the scene changes show unused
    // (see sceneEntered).
    void prefetch(const std::string& path, const std::string& forScene, BaseDir base = BaseDir::Resource);
    // The scene changes, for the prefetched pixels: a change to a scene is asked for (before its scene is
    // made), and a scene has entered. At an entry, what was prefetched for another scene before the change
    // was asked for goes; what was for the scene entered stays while it is on, and goes at the next entry.
    // The pixels of pictures drawn only scaled that nothing shows any more go as well.
    void sceneAsked(const std::string& name) {
        ++changesAsked_;
        askedFor_ = name;
    }
    void sceneEntered(const std::string& name);
    // Prefetched files whose pixels no load has taken yet.
    std::size_t prefetchedCount() const { return decoding_.size(); }
    // Whether the file's prefetched pixels wait for a load to take them.
    bool isPrefetched(const std::string& path, BaseDir base = BaseDir::Resource) const {
        return decoding_.count(resolve(path, base).string()) > 0;
    }
    // The bytes of decoded pixels held: by images whose renderer has not taken them, and by prefetches.
    std::size_t heldPixelBytes() const;
    // Whether a prefetched file is still being decoded: a load of it now would wait for its worker.
    bool prefetching() const;
    // Whether that file's prefetch is still being decoded.
    bool prefetching(const std::string& path, BaseDir base = BaseDir::Resource) const;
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
    // Decodes on SDL threads, whose per-thread error text SDL frees when they end.
    struct Decode {
        std::string file;
        SDL_Surface* surface = nullptr;
        bool opaque = false;
        std::atomic<bool> decoded{false};
        SDL_Thread* thread = nullptr;
        std::string scene;  // the one it was prefetched for
        int askedAt = 0;    // the scene changes asked for by then
        bool arrived = false;
        SDL_Surface* take();
    };
    // Lets go of the prefetched pixels no load took that match; a decode still running is let go when done.
    void releasePrefetched(const std::function<bool(const Decode&)>& unused);
    void reapAbandoned();
    // A picture drawn only scaled that only this library holds lets go of its pixels: the renderer keeps its
    // scaled copies, and a copy at another size decodes the file again.
    void releaseUnshownPixels();
    std::map<std::string, std::unique_ptr<Decode>> decoding_;
    std::vector<std::unique_ptr<Decode>> abandoned_;
    int changesAsked_ = 0;
    std::string askedFor_;  // the scene of the last change asked for
};

}  // namespace platform
