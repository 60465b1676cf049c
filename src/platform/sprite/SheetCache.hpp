#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sprite/SheetModule.hpp"
#include "platform/sprite/SpriteAnimator.hpp"
#include "platform/sprite/SpriteFactory.hpp"

namespace platform {

class Clock;
class FrameListeners;
class ImageLibrary;

// Sheet modules by name, and the sprite factories opened on them. While any factory of a module is open,
// further opens share its one load; when the last is disposed of, the module's `destroy` releases the
// sheet and the next open loads it again.
class SheetCache {
  public:
    SheetCache(ImageLibrary& images, const Clock& clock, FrameListeners& frames);

    // A module registered again under a name replaces the earlier one for later loads.
    void registerModule(const std::string& name, std::shared_ptr<SheetModule> module);
    // Null, with a log line, for an unknown module or a load that yields no sheet.
    std::shared_ptr<SpriteFactory> open(const std::string& name);
    bool isLoaded(const std::string& name) const;
    // The modules whose sheet is loaded now.
    std::size_t loadedCount() const;
    // Starts decoding the images of modules not loaded yet off the loop, for the scene `forScene` about to
    // open.
    void prefetch(const std::vector<std::string>& names, const std::string& forScene);
    const std::shared_ptr<SpriteAnimator>& animator() const { return animator_; }

  private:
    ImageLibrary& images_;
    std::shared_ptr<SpriteAnimator> animator_;
    std::map<std::string, std::shared_ptr<SheetModule>> modules_;
    std::map<std::string, std::weak_ptr<LoadedSheet>> loaded_;
};

}  // namespace platform
