#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/display/DamageRegion.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/log/Logger.hpp"

namespace platform {

class DisplayObject;
class Group;
class Renderer;

// Draws a display tree, whole or only where it changed. Each paint notes where every object it reached shows
// on the screen, and the largest box each subtree paints opaque; the next partial frame redraws the old and
// the new places of the objects that changed (and of children removed), clearing them first, and issues no
// draw for an object whose place misses them all. What of a place lies under an opaque box drawn above its
// object (a window over the screen, a map over the one fading out) is not drawn again. A change that cannot
// be bounded, or one that covers most of the screen, draws a whole frame.
class StagePainter {
  public:
    // Drawn places are grown by this much (logical pixels) for the pixels that filtering and rounding touch.
    static constexpr double kMargin = 2;
    // Damage covering this share of the screen draws a whole frame instead.
    static constexpr double kWholeFrameShare = 0.6;

    struct Stats {
        int wholeFrames = 0;
        int partialFrames = 0;
        int checkedFrames = 0;
        int mismatchedFrames = 0;
    };

    // Draws the whole tree; `beforePresent` runs after the draws, before the frame is shown.
    void paintAll(Group& root, Renderer& renderer, const std::function<void()>& beforePresent = {});
    // Draws what changed since the last paint; false when nothing that shows did.
    bool paintChanges(Group& root, Size screen, Renderer& renderer);

    // Check mode: each partial frame is drawn again in full and the pixels compared; a difference is logged
    // with its box and counted.
    void setChecking(bool checking) { checking_ = checking; }
    bool checking() const { return checking_; }
    const Stats& stats() const { return stats_; }
    // The region the last partial frame redrew (empty after a whole frame).
    const std::vector<Rect>& lastRegions() const { return lastRegions_; }

    // What a change of an object is judged by when asking whether it could show.
    struct ShowTest {
        bool ownAlpha = true;  // false where the change itself sets the object's transparency
        bool onScreen = true;  // false where the change itself moves the object
    };
    // Whether a change of the object could show: it and every group above it are visible and not transparent,
    // its tree is `root`'s, its place meets the screen, and no opaque box above it at the last paint covers
    // that place whole.
    static bool mayShow(const DisplayObject& object, const Group& root, Size screen, ShowTest test);

  private:
    // Notes where the object and what changed under it now show, adding old and new places of changed
    // objects to the damage; `moved` says an ancestor changed, so its places already cover this object's.
    Rect place(DisplayObject& object, const Affine& parent, double parentAlpha, const Rect& clip, bool moved);
    // A place to draw again because `source` changed there (or, for a group, a child removed from it).
    void addDamage(const Rect& place, const DisplayObject& source) { pending_.push_back({place, &source}); }
    // Moves the parts of the places noted that no opaque box above their object hides into the damage.
    void collectDamage();
    // The parts of the place that nothing drawn after the object paints opaque over: a later sibling of it
    // or of one of its ancestors.
    static std::vector<Rect> shownParts(const DisplayObject& object, const Rect& place);
    void drawWhole(Group& root, Renderer& renderer);
    void check(Group& root, Renderer& renderer);

    Logger log_{"render"};
    DamageRegion damage_;
    struct Pending {
        Rect place;
        const DisplayObject* source;
    };
    std::vector<Pending> pending_;
    std::vector<Rect> lastRegions_;
    std::vector<std::uint32_t> partialPixels_, wholePixels_;
    Stats stats_;
    bool checking_ = false;
};

}  // namespace platform
