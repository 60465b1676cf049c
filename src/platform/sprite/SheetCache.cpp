/*
 * Loads a registered sheet module when it is first opened and shares the result while it is in
 * use. loaded_ holds weak references, so a sheet stays in memory only as long as something outside
 * this map holds it, and the next open after that loads it anew. The factories handed out share
 * one animator. prefetch only asks the image library for a module's picture ahead of time.
 */
#include "platform/sprite/SheetCache.hpp"

#include <algorithm>

#include "platform/log/Logger.hpp"
#include "platform/render/ImageLibrary.hpp"

namespace platform {

namespace {

const Logger& log() {
    static const Logger logger("SheetCache");
    return logger;
}

}  // namespace

SheetCache::SheetCache(ImageLibrary& images, const Clock& clock, FrameListeners& frames)
    : images_(images), animator_(std::make_shared<SpriteAnimator>(clock, frames)) {}

void SheetCache::registerModule(const std::string& name, std::shared_ptr<SheetModule> module) {
    // A later registration under the same name counts from the next load; a sheet still loaded
    // keeps being shared.
    if (module) modules_[name] = std::move(module);
}

std::shared_ptr<SpriteFactory> SheetCache::open(const std::string& name) {
    std::shared_ptr<LoadedSheet> loaded;
    if (auto it = loaded_.find(name); it != loaded_.end()) loaded = it->second.lock();
    if (!loaded) {
        auto module = modules_.find(name);
        if (module == modules_.end()) {
            log().error("no sheet module named " + name);
            return nullptr;
        }
        auto content = std::make_shared<const SheetLoadResult>(module->second->load(images_));
        loaded = std::make_shared<LoadedSheet>(module->second, content);
        if (!content->sheet) {
            log().error("sheet module " + name + " made no sheet");
            return nullptr;
        }
        // Recorded only once a sheet was made, so a failed load is tried again at the next open.
        loaded_[name] = loaded;
    }
    return std::make_shared<SpriteFactory>(name, loaded, animator_);
}

void SheetCache::prefetch(const std::vector<std::string>& names, const std::string& forScene) {
    for (const std::string& name : names) {
        const auto module = modules_.find(name);
        if (isLoaded(name) || module == modules_.end()) continue;
        if (const std::string path = module->second->imagePath(images_); !path.empty())
            images_.prefetch(path, forScene);
    }
}

std::size_t SheetCache::loadedCount() const {
    // Entries stay in the map after their sheets expire, so the map's size would count too many.
    return static_cast<std::size_t>(std::count_if(loaded_.begin(), loaded_.end(),
                                                  [](const auto& entry) { return !entry.second.expired(); }));
}

bool SheetCache::isLoaded(const std::string& name) const {
    auto it = loaded_.find(name);
    return it != loaded_.end() && !it->second.expired();
}

}  // namespace platform
