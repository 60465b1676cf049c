/*
 * Draws a magenta frame around objects that react to touches or taps while being hidden or nearly
 * transparent. Each draw walks the tree afresh from the root, carrying the combined opacity and
 * hidden state downwards, while a frame listener keeps the outlines last among their siblings.
 */
#include "platform/input/HitAreaOutlines.hpp"

#include "platform/display/Group.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/time/FrameListeners.hpp"

namespace platform {

namespace {

const Color kLineColor{1, 0, 1, 1};

}  // namespace

std::shared_ptr<HitAreaOutlines> HitAreaOutlines::create(const Group& root, Group& layer,
                                                         FrameListeners& frames) {
    std::shared_ptr<HitAreaOutlines> outlines(new HitAreaOutlines(root, frames));
    layer.insert(outlines);
    // The weak pointer keeps the listener from extending the object's life; ownership stays with
    // the layer and the caller.
    outlines->frameListener_ = frames.add([weak = std::weak_ptr<HitAreaOutlines>(outlines)](int64_t) {
        auto self = weak.lock();
        const Group* parent = self ? self->parent() : nullptr;
        if (parent && parent->children().back() != self) self->toFront();
    });
    return outlines;
}

HitAreaOutlines::~HitAreaOutlines() {
    // The frame listeners are held by reference, so they must outlive this object.
    frames_.remove(frameListener_);
}

// The tree is drawn in stage coordinates, where the objects' content bounds are.
void HitAreaOutlines::draw(Renderer& renderer, const DrawState&) const {
    if (isVisible()) visit(renderer, root_, 1, false);
}

void HitAreaOutlines::visit(Renderer& renderer, const DisplayObject& object, double alpha,
                            bool hidden) const {
    // Returning here skips the whole subtree, so children of an object that receives no hits get
    // no outline either.
    if (&object == this || !object.receivesHits()) return;
    alpha *= object.alpha();
    hidden = hidden || !object.isVisible();
    // Opacity multiplies down the tree: a button at 0.2 in a group at 0.2 shows at 0.04, under the
    // 0.05 limit, and is outlined.
    if ((object.hasTapListeners() || object.hasTouchListeners()) && (hidden || alpha <= kInvisibleAlpha)) {
        ShapeDraw box;
        box.bounds = object.contentBounds();
        box.filled = false;
        box.stroke = kLineColor;
        box.strokeWidth = kLineWidth;
        renderer.drawShape(box);
    }
    if (const auto* group = dynamic_cast<const Group*>(&object))
        for (const auto& child : group->children()) visit(renderer, *child, alpha, hidden);
}

}  // namespace platform
