#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/display/Group.hpp"
#include "platform/sprite/Sprite.hpp"
#include "platform/sprite/SpriteFactory.hpp"
#include "platform/time/Transitions.hpp"

namespace ui::popup {

// The effect sprites of one side of the battle, built once and reused: an effect takes the first free sprite
// and starts 200 ms later for each sprite before it in the pool; with all ten busy it is dropped.
class BattleEffectPool {
  public:
    static constexpr std::size_t kSize = 10;
    static constexpr double kScale = 1.5;
    static constexpr int64_t kStaggerMs = 200;

    BattleEffectPool(platform::Transitions& transitions, std::shared_ptr<platform::SpriteFactory> sheet,
                     platform::Group& parent, bool mirrored);
    ~BattleEffectPool();
    BattleEffectPool(const BattleEffectPool&) = delete;
    BattleEffectPool& operator=(const BattleEffectPool&) = delete;

    // False when the sheet has no such animation or no sprite is free.
    bool play(platform::Point at, const std::string& animation);
    std::size_t busy() const;
    const std::array<std::shared_ptr<platform::Sprite>, kSize>& sprites() const { return sprites_; }

  private:
    platform::Transitions& transitions_;
    std::shared_ptr<platform::SpriteFactory> sheet_;
    std::array<std::shared_ptr<platform::Sprite>, kSize> sprites_;
    std::array<platform::TransitionHandle, kSize> starts_;
};

}  // namespace ui::popup
