#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Geometry.hpp"
#include "platform/display/Group.hpp"
#include "platform/log/Logger.hpp"
#include "platform/sprite/Sprite.hpp"

namespace platform {
class SheetCache;
class SpriteFactory;
}  // namespace platform

namespace ui {

// One of the town's two sparkles (the level-up and the construction-done one): hidden until played, it
// plays its animation once over a point of the map and hides again.
class TownSprite {
  public:
    // A sheet that cannot be opened leaves the sprite out (logged); playing it then does nothing.
    TownSprite(platform::SheetCache& sheets, const std::string& sheet, std::string animation);
    ~TownSprite();
    TownSprite(const TownSprite&) = delete;
    TownSprite& operator=(const TownSprite&) = delete;

    void addTo(platform::Group& map);
    // On top of the map, at the point.
    void play(platform::Point at);
    const platform::Sprite* sprite() const { return sprite_.get(); }

  private:
    std::shared_ptr<platform::SpriteFactory> factory_;
    std::shared_ptr<platform::Sprite> sprite_;
    std::string animation_;
};

}  // namespace ui
