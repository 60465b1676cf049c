#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.hpp"

namespace platform {

// Clipping of a group by a mask image of a given size, scaled and offset in the group's coordinates.
struct Mask {
    Size size;
    double xScale = 1, yScale = 1;
    double x = 0, y = 0;
    Rect localRect() const;
};

// A group owns its children; the last one inserted draws on top.
class Group : public DisplayObject {
  public:
    static std::shared_ptr<Group> create() { return std::shared_ptr<Group>(new Group()); }
    ~Group() override;

    // Inserting an object that has a parent moves it; index counts from the bottom, past the end means on
    // top.
    void insert(const std::shared_ptr<DisplayObject>& child);
    void insert(std::size_t index, const std::shared_ptr<DisplayObject>& child);
    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> child) {
        insert(child);
        return child;
    }
    std::size_t numChildren() const { return children_.size(); }
    const std::shared_ptr<DisplayObject>& child(std::size_t index) const { return children_.at(index); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    void removeAll();

    void setMask(const Mask& mask);
    void clearMask();
    const std::optional<Mask>& mask() const { return mask_; }

    Rect localBounds() const override;
    // The union of the children's bounds in the group's coordinates, kept until a child changes.
    const Rect& childBounds() const;
    // Where the children can be hit, in the group's coordinates: like childBounds, but through groups that
    // claim less room than their children take. Kept until a child changes.
    const Rect& hitExtent() const;
    const Group* asGroup() const override { return this; }
    void draw(Renderer& renderer, const DrawState& state) const override;
    // Draws only the children whose last painted place meets the region (of the logical screen).
    void drawWithin(Renderer& renderer, const DrawState& state, const Rect& region) const;
    void markRemoved() override;

  protected:
    Group() = default;

  private:
    friend class DisplayObject;
    friend class StagePainter;
    static constexpr std::size_t kMaxLostPlaces = 8;
    std::shared_ptr<DisplayObject> detach(DisplayObject* child);
    void moveToEnd(DisplayObject* child, bool front);
    // Where a removed child was painted is to be drawn again.
    void losePlaceOf(DisplayObject& child);
    void drawChildren(Renderer& renderer, const DrawState& state, const Rect* region) const;
    void forgetBounds() const {
        childBounds_.reset();
        hitExtent_.reset();
    }

    std::vector<std::shared_ptr<DisplayObject>> children_;
    std::optional<Mask> mask_;
    std::vector<Rect> lostPlaces_;  // of children removed since the last paint, on the screen
    mutable std::optional<Rect> childBounds_;
    mutable std::optional<Rect> hitExtent_;
};

}  // namespace platform
