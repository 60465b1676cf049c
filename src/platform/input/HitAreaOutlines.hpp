#pragma once

#include <memory>
#include <optional>

#include "platform/display/DisplayObject.hpp"

namespace platform {

class FrameListeners;
class Group;

// A developer aid: outlines every object of the display tree that takes touches or taps but shows nothing
// (hidden yet hit-testable, or drawn almost transparent), so invisible buttons can be found on the screen.
class HitAreaOutlines : public DisplayObject {
  public:
    // At most this drawn opacity counts as showing nothing.
    static constexpr double kInvisibleAlpha = 0.05;
    static constexpr double kLineWidth = 2;

    // Outlines the hit areas under `root`, drawn as the top child of `layer` and kept there every frame.
    static std::shared_ptr<HitAreaOutlines> create(const Group& root, Group& layer, FrameListeners& frames);
    ~HitAreaOutlines() override;

    Rect localBounds() const override { return {}; }
    // It outlines objects anywhere on the screen.
    std::optional<Rect> drawnBounds() const override { return std::nullopt; }
    void draw(Renderer& renderer, const DrawState& state) const override;

  private:
    HitAreaOutlines(const Group& root, FrameListeners& frames) : root_(root), frames_(frames) {}
    void visit(Renderer& renderer, const DisplayObject& object, double alpha, bool hidden) const;

    const Group& root_;
    FrameListeners& frames_;
    int frameListener_ = 0;
};

}  // namespace platform
