/*
 * Keeps a fixed set of sprites for battle effects and reuses them, with visibility as the mark of
 * a sprite in use. play() claims a hidden sprite, and the sprite's own "end" event hides it again.
 */
#include "ui/popup/BattleEffects.hpp"

namespace ui::popup {

BattleEffectPool::BattleEffectPool(platform::Transitions& transitions,
                                   std::shared_ptr<platform::SpriteFactory> sheet, platform::Group& parent,
                                   bool mirrored)
    : transitions_(transitions), sheet_(std::move(sheet)) {
    if (!sheet_) return;
    for (auto& sprite : sprites_) {
        sprite = sheet_->newSprite();
        if (!sprite) continue;
        sprite->setScale(mirrored ? -kScale : kScale, kScale);
        sprite->setVisible(false);
        // A strong pointer here would make the sprite own itself through its listener.
        std::weak_ptr<platform::Sprite> weak = sprite;
        sprite->addSpriteListener([weak](const platform::SpriteEvent& event) {
            if (event.phase != "end") return;
            if (auto self = weak.lock()) self->setVisible(false);
        });
        parent.insert(sprite);
    }
}

BattleEffectPool::~BattleEffectPool() {
    // The parent may still hold the sprites, so a delayed start must not fire after the pool is
    // gone.
    for (auto& start : starts_) start.cancel();
}

bool BattleEffectPool::play(platform::Point at, const std::string& animation) {
    if (!sheet_ || !sheet_->hasAnimation(animation)) return false;
    for (std::size_t i = 0; i < kSize; ++i) {
        const auto& sprite = sprites_[i];
        if (!sprite || sprite->isVisible()) continue;
        sprite->setPosition(at.x, at.y);
        // Visible but transparent: the sprite is claimed at once yet unseen until its delayed
        // start. The delay grows with the index, so sprite 2 waits twice kStaggerMs.
        sprite->setAlpha(0);
        sprite->setVisible(true);
        std::weak_ptr<platform::Sprite> weak = sprite;
        starts_[i] = transitions_.delay(kStaggerMs * static_cast<int64_t>(i), [weak, animation] {
            if (auto self = weak.lock()) {
                self->setAlpha(1);
                self->play(animation);
            }
        });
        return true;
    }
    // With no sprite free the effect is dropped, not queued.
    return false;
}

std::size_t BattleEffectPool::busy() const {
    std::size_t count = 0;
    for (const auto& sprite : sprites_)
        if (sprite && sprite->isVisible()) ++count;
    return count;
}

}  // namespace ui::popup
