#pragma once

#include <memory>
#include <string>

#include "platform/sprite/SheetModule.hpp"
#include "platform/sprite/Sprite.hpp"

namespace platform {

class SpriteAnimator;

// One load of a sheet module, shared by every factory opened on it while any of them is open; the module's
// `destroy` runs when the last one lets go.
class LoadedSheet {
  public:
    LoadedSheet(std::shared_ptr<SheetModule> module, std::shared_ptr<const SheetLoadResult> content)
        : module_(std::move(module)), content_(std::move(content)) {}
    ~LoadedSheet() { module_->destroy(); }
    LoadedSheet(const LoadedSheet&) = delete;
    LoadedSheet& operator=(const LoadedSheet&) = delete;

    const std::shared_ptr<const SheetLoadResult>& content() const { return content_; }

  private:
    std::shared_ptr<SheetModule> module_;
    std::shared_ptr<const SheetLoadResult> content_;
};

// A holder's claim on a loaded sheet module: makes sprites of its animations. `dispose` (or the factory's
// end) gives the claim back; sprites made earlier stay valid and draw nothing once the sheet is released.
class SpriteFactory {
  public:
    SpriteFactory(std::string moduleName, std::shared_ptr<LoadedSheet> loaded,
                  std::weak_ptr<SpriteAnimator> animator);

    const std::string& moduleName() const { return moduleName_; }
    // The module's set-info table; empty once disposed of.
    const SetInfoTable& setInfo() const;
    bool hasAnimation(const std::string& name) const { return setInfo().count(name) > 0; }
    // A sprite showing the first frame of `animation`, or nothing until it plays when none is named. Null,
    // with a log line, once the factory was disposed of.
    std::shared_ptr<Sprite> newSprite(const std::string& animation = {}) const;
    void dispose() { loaded_.reset(); }
    bool isDisposed() const { return !loaded_; }

  private:
    std::string moduleName_;
    std::shared_ptr<LoadedSheet> loaded_;
    std::weak_ptr<SpriteAnimator> animator_;
};

}  // namespace platform
