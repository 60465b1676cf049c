#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Geometry.hpp"
#include "platform/loop/Lifetime.hpp"

namespace platform {

class Group;
class Renderer;
struct TouchEvent;
struct TapEvent;

enum class ReferencePoint {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

// A listener returns true when it consumed the event; otherwise the event passes to the object below.
using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(const TapEvent&)>;
using ListenerId = int;

// Inherited state passed down the tree while drawing.
struct DrawState {
    Affine transform;
    double alpha = 1;
};

// A node of the display tree. Its position (x, y) is where its reference point sits in the parent. Every
// setter on an object that was removed is a no-op, so code that outlives an object can never revive or
// corrupt it.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
  public:
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);
    double xScale() const { return xScale_; }
    double yScale() const { return yScale_; }
    void setXScale(double s);
    void setYScale(double s);
    void setScale(double sx, double sy);
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    // Hidden or fully transparent objects receive touches only when hit-testable.
    bool isHitTestable() const { return hitTestable_; }
    void setHitTestable(bool hitTestable);
    const Color& tint() const { return tint_; }
    void setTint(const Color& tint);

    // Unscaled size of the content: a leaf's own size, a group's union of its children.
    double width() const { return localBounds().width; }
    double height() const { return localBounds().height; }
    virtual void setSize(double width, double height);

    void setReferencePoint(ReferencePoint point);
    // Any point of the object's own coordinate space, keeping the object where it is drawn.
    void setReferencePointAt(Point local);
    Point pivot() const;
    // Whether the pivot is a reference point of the bounds, and so moves when they change.
    bool pivotFollowsBounds() const { return reference_.has_value(); }

    Group* parent() const { return parent_; }
    bool isRemoved() const { return removed_; }
    void removeSelf();
    void toFront();
    void toBack();
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    ListenerId addTouchListener(TouchListener listener);
    ListenerId addTapListener(TapListener listener);
    void removeListener(ListenerId id);
    bool hasTouchListeners() const { return !touchListeners_.empty(); }
    bool hasTapListeners() const { return !tapListeners_.empty(); }
    bool dispatchTouch(const TouchEvent& event);
    bool dispatchTap(const TapEvent& event);
    // The life of the screen this object belongs to: touches and taps on it and its children run under it,
    // and none reach them once it has ended.
    void setLife(LifeWatch life) { life_ = std::move(life); }
    // The life set on this object or the nearest ancestor that has one.
    LifeWatch lifeOnStage() const;

    // Bounds in the object's own coordinates, before the pivot is applied.
    virtual Rect localBounds() const = 0;
    // Where the object paints, in its own coordinates: its bounds, or more where its drawing reaches past
    // them; null when what it paints cannot be bounded (it draws over the whole screen).
    virtual std::optional<Rect> drawnBounds() const { return localBounds(); }
    // Where, in its own coordinates, the object paints every pixel opaque when drawn at full alpha and
    // untinted: null for one that paints nothing it can promise opaque.
    virtual std::optional<Rect> opaqueBounds() const { return std::nullopt; }
    Affine localTransform() const;
    Affine stageTransform() const;
    Rect contentBounds() const;
    Point stageToLocal(Point stagePoint) const;
    // A point of the parent's coordinates in the object's own.
    Point parentToLocal(Point parentPoint) const;
    bool receivesHits() const;

    virtual void draw(Renderer& renderer, const DrawState& state) const = 0;
    virtual void markRemoved();
    // The object as a group, or null for a leaf (cheaper than a cast where the tree is walked).
    virtual const Group* asGroup() const { return nullptr; }

    // Something that shows changed: marks the top of the tree this object is in (the stage's root when it is
    // on the stage) as to be drawn again. Every setter calls it; a subclass calls it when its look changes.
    // A change under a hidden object (invisible or transparent, this one included) shows nothing and marks
    // nothing; showing that object again does.
    void markChanged() { noteChange(visible_ && alpha_ > 0); }
    // Whether anything in the tree under this object, the top of its tree, changed since the last clear.
    bool hasChanges() const { return changed_; }
    void clearChanges() { changed_ = false; }

  protected:
    DisplayObject() = default;
    // Leaves start with their reference point at the centre, groups at their origin.
    void initReferencePoint(ReferencePoint point) { reference_ = point; }
    bool mutable_() const { return !removed_; }
    // Sets a field of a live object and marks the change when the value differs.
    template <class T>
    void assign(T& field, const T& value) {
        if (!mutable_() || field == value) return;
        field = value;
        markChanged();
    }
    DrawState childState(const DrawState& parent) const;

  private:
    friend class Group;
    friend class StagePainter;
    template <class L>
    struct Entry {
        ListenerId id;
        L fn;
    };
    template <class E, class L>
    bool dispatch(std::vector<Entry<L>>& listeners, const E& event);
    // Forgets the bounds above this object and marks the top of its tree when the change shows: `shown` says
    // whether it shows at this object, and every ancestor must show too.
    void noteChange(bool shown);
    // Tells the objects above that something under them changed, and marks the top of the tree when it shows.
    void noteChangeBelow(bool shown);

    double x_ = 0, y_ = 0, xScale_ = 1, yScale_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true, hitTestable_ = false, removed_ = false, changed_ = false;
    // For drawing only what changed: whether the object itself, or something under it, changed since it was
    // last painted, and where on the screen it was painted then.
    bool selfChanged_ = false, changedBelow_ = false;
    Rect painted_;
    // The largest box of the screen the object, or what is under it, painted opaque then.
    Rect cover_;
    Point paintedPivot_;  // of an object whose pivot follows its bounds: a change below may move it
    Color tint_;
    std::optional<ReferencePoint> reference_;
    Point referenceAt_;
    Group* parent_ = nullptr;
    std::string name_;
    std::vector<Entry<TouchListener>> touchListeners_;
    std::vector<Entry<TapListener>> tapListeners_;
    ListenerId nextListenerId_ = 1;
    LifeWatch life_;
};

// Weak handle to a display object: empty once the object is freed or removed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(const std::shared_ptr<T>& object) : object_(object) {}  // NOLINT(google-explicit-constructor)
    T* get() const {
        auto locked = object_.lock();
        return locked && !locked->isRemoved() ? locked.get() : nullptr;
    }
    std::shared_ptr<T> lock() const {
        auto locked = object_.lock();
        return locked && !locked->isRemoved() ? locked : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    template <class F>
    void with(F&& f) const {
        if (auto locked = lock()) f(*locked);
    }
    void reset() { object_.reset(); }

  private:
    std::weak_ptr<T> object_;
};

}  // namespace platform
