#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "platform/sprite/SpriteSet.hpp"

namespace platform {

class ImageLibrary;

// The facts of one animation of a sheet module, under the animation's name. Its set holds one sequence of
// the same name. The reference point places the animation: the centre of the untrimmed source frame lies
// at (-xReference, -yReference) from a sprite's origin.
struct SpriteSetInfo {
    std::shared_ptr<SpriteSet> set;
    double xReference = 0;
    double yReference = 0;
    Size spriteSourceSize;
    Rect unscaledSpriteRect;
    double frameRate = 0;
    int frameCount = 0;
    double fpss = 0;
    int startFrame = 1;

    // The animation's frame records: the sheet's own, not copies.
    std::span<const SpriteFrame> frames() const {
        return set ? set->frames() : std::span<const SpriteFrame>();
    }
};

using SetInfoTable = std::map<std::string, SpriteSetInfo>;

// What a sheet module hands over on load.
struct SheetLoadResult {
    std::shared_ptr<SpriteSheet> sheet;
    SetInfoTable setInfo;
};

// A data module that describes one sheet image and its animations. `load` builds a new sheet each time;
// `destroy` disposes of the sheet of the latest load.
class SheetModule {
  public:
    virtual ~SheetModule() = default;
    virtual SheetLoadResult load(ImageLibrary& images) = 0;
    // The image file a load would read (empty when unknown), so that it can be decoded ahead.
    virtual std::string imagePath(const ImageLibrary&) const { return {}; }
    virtual void destroy() = 0;
};

}  // namespace platform
