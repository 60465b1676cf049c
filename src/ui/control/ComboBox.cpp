/*
 * Draws a drop-down list as one stack of children and switches it between open and closed. Entries
 * come in after creation, either as text rows, whose choice is copied into the caption, or as
 * display objects, which themselves move between the list and the face. The backdrop's visibility
 * is the open state, and toggle() switches the list and the catcher along with it. Choosing an
 * object puts a newly laid out list in place of the old one, so a reference from list() must not
 * be kept across a choice.
 */
#include "ui/control/ComboBox.hpp"

#include <algorithm>

#include "libs/enum/MyColorCode.hpp"

namespace ui::control {

namespace {

const platform::Color kFill = platform::Color::rgb255(140, 98, 57);
const platform::Color kStroke = platform::Color::rgb255(117, 76, 36);
const platform::Color kSeparator = platform::Color::rgb255(170, 128, 81);
constexpr auto kYellow = libs::enum_::MyColorCode::get("YELLOW");
constexpr double kFaceObjectShift = 24;
constexpr double kArrowRight = 49;
constexpr double kArrowAboveMiddle = 19;
constexpr double kCaptionInset = 5;
constexpr double kCaptionSpare = 60;
constexpr double kListX = 10;
constexpr double kListY = 5;
constexpr double kObjectX = 7;
constexpr double kObjectY = 15;
constexpr double kTextRowsExtra = 10;

std::shared_ptr<platform::Shape> boxShape(double width, double height) {
    auto shape = platform::Shape::roundedRect(0, 0, width, height, ComboBox::kFaceRadius);
    shape->setFillColor(kFill);
    shape->setStrokeColor(kStroke);
    shape->setStrokeWidth(1);
    return shape;
}

// Places the object so that what it draws starts at (x, y) of its parent.
void placeTopLeft(platform::DisplayObject& object, double x, double y) {
    // The mapped bounds are in the parent's coordinates and already include the object's position,
    // so the position is corrected by the difference. An object at x = 0 that draws from -20 and
    // should start at 7 moves to 0 + 7 + 20 = 27.
    const platform::Rect drawn = object.localTransform().mapBounds(object.localBounds());
    object.setPosition(object.x() + x - drawn.x, object.y() + y - drawn.y);
}

}  // namespace

// A row count below 1 becomes 1, so the first entry still gives the backdrop its open height.
ComboBox::ComboBox(const ControlContext& context, double width, double rowHeight, int visibleRows)
    : context_(context), b_(width + kExtraWidth), r_(rowHeight), n_(std::max(1, visibleRows)) {}

std::shared_ptr<ComboBox> ComboBox::create(const ControlContext& context, double x, double y, double width,
                                           double rowHeight, int visibleRows, Toggle toggle) {
    auto box = std::shared_ptr<ComboBox>(new ComboBox(context, width, rowHeight, visibleRows));
    box->setPosition(x, y);
    // build() calls shared_from_this(), which needs a shared_ptr that already owns the box, so
    // this work cannot move into the constructor.
    box->build(std::move(toggle));
    return box;
}

void ComboBox::build(Toggle toggle) {
    toggle_ = std::move(toggle);
    // The listeners are held by children of the box; a strong pointer in them would form a cycle
    // and keep the box alive.
    std::weak_ptr<ComboBox> weak = std::static_pointer_cast<ComboBox>(shared_from_this());

    backdrop_ = add(boxShape(b_, r_));
    backdrop_->setAlpha(kBackdropAlpha);
    backdrop_->setVisible(false);
    backdrop_->addTouchListener([](const platform::TouchEvent&) { return true; });
    backdrop_->addTapListener([](const platform::TapEvent&) { return true; });

    face_ = add(boxShape(b_, r_));
    face_->addTapListener([weak](const platform::TapEvent&) {
        auto self = weak.lock();
        if (self && self->objectMode_) self->toggle();
        return self && self->objectMode_;
    });

    list_ = add(makeList(kListY, rowPitch() * n_));

    caption_ = add(context_.labels.create({.x = kCaptionInset,
                                           .y = kCaptionInset,
                                           .size = kCaptionSize,
                                           .color = kYellow,
                                           .width = b_ - kCaptionSpare,
                                           .height = r_}));

    catcher_ = add(platform::Shape::rect(0, 0, context_.contentWidth(), context_.contentHeight()));
    catcher_->setAlpha(kCatcherAlpha);
    catcher_->setVisible(false);
    // With fewer entries than visible rows the touch is swallowed, so a list that fits is not
    // dragged; from n_ entries on it passes through.
    catcher_->addTouchListener([weak](const platform::TouchEvent&) {
        auto self = weak.lock();
        return self && self->getSize() < static_cast<std::size_t>(self->n_);
    });

    arrow_ = add(MyButton::create(context_, MyButtonType::COMBO));
    arrow_->setPosition(b_ - kArrowRight, r_ / 2 - kArrowAboveMiddle);
    arrow_->setDisable(true);
    arrow_->addTapListener([weak](const platform::TapEvent&) {
        auto self = weak.lock();
        if (self && !self->arrow_->getDisabled()) self->toggle();
        return true;
    });
}

// Returns a hidden list without a parent: the caller inserts it and sets its visibility. build()
// starts it at y = 5, chooseObject() just below the face, so with r_ = 40 the mask is shifted by
// 35 in the first case and by 0 in the second.
std::shared_ptr<platform::ScrollView> ComboBox::makeList(double y, double height) const {
    auto list = platform::ScrollView::create(
        context_.loop, {.width = b_, .height = height, .horizontalScrollDisabled = true});
    list->setPosition(kListX, y);
    // Only what lies below the face shows.
    const double hidden = std::max(0.0, r_ - y);
    list->setMask({.size = {kMaskWidth, kMaskHeight},
                   .xScale = b_ / kMaskWidth,
                   .yScale = height / kMaskHeight,
                   .y = hidden});
    list->setVisible(false);
    return list;
}

void ComboBox::toggle() {
    if (toggle_) toggle_(*backdrop_);
    const bool open = !backdrop_->isVisible();
    if (open) {
        // The stage's origin in the box's own coordinates, so that the catcher covers the content
        // area wherever the box stands. It is worked out at each opening because the box may have
        // moved.
        const platform::Point origin = stageToLocal({0, 0});
        catcher_->setPosition(origin.x, origin.y);
    }
    backdrop_->setVisible(open);
    list_->setVisible(open);
    catcher_->setVisible(open);
}

double ComboBox::depthOf(const platform::TapEvent& event) const {
    return event.y - stageTransform().apply({0, 0}).y;
}

void ComboBox::addCombo(const std::string& text, const nlohmann::json& id, SelectText select) {
    const std::size_t k = value_.size();
    value_.push_back({text, nullptr, id});
    if (k == 0) {
        arrow_->setDisable(false);
        caption_->update(text);
    }
    // The backdrop grows until n_ entries are in; further ones are reached by scrolling. With r_ =
    // 40 the pitch is 65, so one row gives 65 * 2 + 10 = 140 and three give 270.
    if (k < static_cast<std::size_t>(n_))
        backdrop_->setSize(b_, rowPitch() * static_cast<double>(k + 2) + kTextRowsExtra);

    const double top = 1.5 * r_ * static_cast<double>(k + 1);
    auto row = context_.labels.create({.text = text,
                                       .y = top,
                                       .size = kRowTextSize,
                                       .color = kYellow,
                                       .width = b_ - kCaptionSpare,
                                       .height = rowPitch()});
    list_->content().insert(row);
    auto separator = platform::Line::create({0, top + 1.5 * r_}, {b_, top + 1.5 * r_});
    separator->setColor(kSeparator);
    separator->setWidth(kSeparatorWidth);
    list_->content().insert(separator);

    std::weak_ptr<ComboBox> weak = std::static_pointer_cast<ComboBox>(shared_from_this());
    row->addTapListener([weak, text, select = std::move(select)](const platform::TapEvent& event) {
        auto self = weak.lock();
        if (!self) return true;
        // Measured from the box's top, not within the scrolled content, so the accepted window
        // stays put while rows move through it. For r_ = 40 and three visible rows, all filled, it
        // is 60 to 270.
        const double depth = self->depthOf(event);
        // A row scrolled out of the visible window.
        if (depth < 1.5 * self->r_ || depth > self->backdrop_->height()) return true;
        if (select) select(event);
        self->caption_->update(text);
        self->toggle();
        return true;
    });
}

void ComboBox::addComboObj(const std::shared_ptr<platform::DisplayObject>& object, const nlohmann::json& id,
                           SelectObject select) {
    const std::size_t k = value_.size();
    value_.push_back({"", object, id});
    if (k == 0) {
        objectMode_ = true;
        arrow_->setDisable(false);
        caption_->setVisible(false);
        onFace_ = 0;
        showOnFace(*object);
    } else {
        list_->content().insert(object);
        placeTopLeft(*object, kObjectX, r_ * static_cast<double>(k) + kObjectY);
    }
    if (k < static_cast<std::size_t>(n_)) backdrop_->setSize(b_, rowPitch() * static_cast<double>(k + 2));

    std::weak_ptr<ComboBox> weak = std::static_pointer_cast<ComboBox>(shared_from_this());
    object->addTapListener([weak, k, select = std::move(select)](const platform::TapEvent& event) {
        auto self = weak.lock();
        if (!self) return true;
        // k is fixed when the entry is added while onFace_ changes, so one listener serves the
        // object in both places. Returning true keeps the tap from the face, whose own listener
        // would toggle the list back.
        if (self->onFace_ == k) {
            self->toggle();
            return true;
        }
        const double depth = self->depthOf(event);
        if (depth < self->r_ || depth > self->backdrop_->height()) return true;
        self->chooseObject(k, event, select);
        return true;
    });
}

void ComboBox::showOnFace(platform::DisplayObject& object) {
    const auto face = std::find(children().begin(), children().end(), face_);
    insert(static_cast<std::size_t>(face - children().begin()) + 1, object.shared_from_this());
    const platform::Rect drawn = object.localTransform().mapBounds(object.localBounds());
    placeTopLeft(object, b_ / 2 - drawn.width / 2 - kFaceObjectShift, r_ / 2 - drawn.height / 2);
}

void ComboBox::chooseObject(std::size_t index, const platform::TapEvent& event, const SelectObject& select) {
    // The new list takes the old one's place among the children, which keeps the stacking order
    // set up by build().
    const auto at =
        static_cast<std::size_t>(std::find(children().begin(), children().end(), list_) - children().begin());
    auto rebuilt = makeList(r_ + kListY, 1.5 * r_ * n_);
    insert(at, rebuilt);
    double y = 0;
    // Entries keep their order of adding, with no gap for the chosen one: after choosing 1 out of
    // 0, 1 and 2 with r_ = 40, entry 0 lies at 0 and entry 2 at 40. The object that was on the
    // face returns to the list here.
    for (std::size_t j = 0; j < value_.size(); ++j) {
        if (j == index) continue;
        rebuilt->content().insert(value_[j].obj);
        placeTopLeft(*value_[j].obj, 0, y);
        y += r_;
    }
    rebuilt->setVisible(list_->isVisible());
    onFace_ = index;
    platform::DisplayObject& chosen = *value_[index].obj;
    showOnFace(chosen);
    list_->removeSelf();
    list_ = rebuilt;
    // The callback finds the object already on the face and the list not yet closed.
    if (select) select(event, chosen);
    toggle();
}

// The first text entry with an equal id wins; object entries are skipped, and no selection
// callback runs.
void ComboBox::setFocus(const nlohmann::json& id) {
    for (const Entry& entry : value_)
        if (!entry.obj && entry.id == id) {
            caption_->update(entry.txt);
            return;
        }
}

}  // namespace ui::control
