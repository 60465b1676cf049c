/*
 * Wraps one sheet animation that stays hidden between plays. The constructor opens the sheet and
 * makes the sprite, addTo puts it into the map group, and play moves, shows and starts it until
 * its "end" event hides it. Without a sprite, addTo and play do nothing.
 */
#include "ui/TownSprites.hpp"

#include "platform/sprite/SheetCache.hpp"

namespace ui {

TownSprite::TownSprite(platform::SheetCache& sheets, const std::string& sheet, std::string animation)
    : factory_(sheets.open(sheet)), animation_(std::move(animation)) {
    if (factory_) sprite_ = factory_->newSprite(animation_);
    if (!sprite_) {
        platform::Logger("Town").warn("no sparkle", sheet);
        return;
    }
    sprite_->setVisible(false);
    // The sprite holds this listener, so a strong pointer in it would keep the sprite alive for
    // good.
    std::weak_ptr<platform::Sprite> weak = sprite_;
    sprite_->addSpriteListener([weak](const platform::SpriteEvent& event) {
        if (event.phase != "end") return;
        if (auto sprite = weak.lock()) sprite->setVisible(false);
    });
}

TownSprite::~TownSprite() {
    if (sprite_) sprite_->removeSelf();
}

void TownSprite::addTo(platform::Group& map) {
    if (sprite_) map.insert(sprite_);
}

void TownSprite::play(platform::Point at) {
    if (!sprite_) return;
    sprite_->toFront();
    sprite_->setVisible(true);
    sprite_->setPosition(at.x, at.y);
    sprite_->play(animation_);
}

}  // namespace ui
