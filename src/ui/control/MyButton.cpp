/*
 * Builds a button from three stacked images and a caption, then changes its look by switching
 * their visibility. Touches arrive through a listener that `setDisable` removes and restores, and
 * the visibility of the disabled image is itself the disabled state. Touch, latch and blink share
 * the pressed image; `isActivity_` and `blink_` decide whether a release hides it, and
 * `isActivity_` alone what the last blink step leaves showing.
 */
#include "ui/control/MyButton.hpp"

#include <stdexcept>

#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/control/MyEffect.hpp"

namespace ui::control {

namespace EffectType = libs::enum_::EffectType;

namespace {

libs::enum_::ButtonSkin skinOf(MyButtonType kind) {
    const auto skin = libs::enum_::buttonSkin(kind);
    if (!skin)
        throw std::invalid_argument("no button skin of kind " + std::to_string(static_cast<int>(kind)));
    return *skin;
}

}  // namespace

std::shared_ptr<MyButton> MyButton::create(const ControlContext& context, MyButtonType kind,
                                           const std::string& caption, CaptionAlign align) {
    auto button = std::shared_ptr<MyButton>(new MyButton(context));
    // Kept out of the constructor because `build` registers the touch listener through
    // `shared_from_this`, which works only once a shared pointer owns the button.
    button->build(kind, caption, align);
    return button;
}

std::vector<std::string> MyButton::pictures(MyButtonType kind) {
    const auto skin = skinOf(kind);
    return {skin.offImage(), skin.onImage(), skin.disabledImage()};
}

std::shared_ptr<IconButton> MyButton::newIcon(const std::shared_ptr<platform::DisplayObject>& normal,
                                              const std::shared_ptr<platform::DisplayObject>& pressed,
                                              const std::shared_ptr<platform::DisplayObject>& icon) {
    auto group = std::shared_ptr<IconButton>(new IconButton());
    group->insert(normal);
    group->insert(pressed);
    pressed->setVisible(false);
    group->insert(icon);
    icon->setPosition((group->width() - icon->width()) / 2, (group->height() - icon->height()) / 2);
    group->normal = normal;
    group->pressed = pressed;
    group->icon = icon;
    return group;
}

void MyButton::build(MyButtonType kind, const std::string& caption, CaptionAlign align) {
    const auto skin = skinOf(kind);
    kind_ = kind;
    size_ = {static_cast<double>(skin.w), static_cast<double>(skin.h)};
    const auto& images = context_.images;
    // A press or a disable shows its image without hiding `up_`, so the normal image goes in
    // first, beneath the other two.
    up_ = add(images.newImage(skin.offImage(), 0, 0, size_.width, size_.height));
    down_ = add(images.newImage(skin.onImage(), 0, 0, size_.width, size_.height));
    disable_ = add(images.newImage(skin.disabledImage(), 0, 0, size_.width, size_.height));
    down_->setVisible(false);
    disable_->setVisible(false);

    cls::utils::LabelParams params{
        .text = caption, .size = kCaptionSize, .color = libs::enum_::MyColorCode::get("WHITE")};
    switch (align) {
        case CaptionAlign::Center:
            params.x = size_.width / 2;
            params.align = cls::utils::Align::Center;
            break;
        case CaptionAlign::Left:
            params.x = kCaptionInset;
            break;
        case CaptionAlign::Right:
            params.x = size_.width - kCaptionInset;
            params.y = kRightCaptionTop;
            params.align = cls::utils::Align::Right;
            break;
    }
    txt_ = add(context_.labels.create(params));
    // The vertical place is set after creation because the left case needs the finished label's
    // height: a 60 px skin and a 30 px label give y = 15. A centred label is placed by its middle,
    // so it takes half the skin height, 30.
    if (align == CaptionAlign::Center) txt_->setY(size_.height / 2);
    if (align == CaptionAlign::Left) txt_->setY((size_.height - txt_->height()) / 2);
    listenToTouches(true);
    // Registered before any tap listener of the screen: a disabled button consumes its taps unheard.
    addTapListener([this](const platform::TapEvent&) { return getDisabled(); });
}

void MyButton::listenToTouches(bool on) {
    // A listener id of 0 means none is registered. Asking for the state already in force does
    // nothing, so repeated `setDisable` calls never register a second listener.
    if (on == (touchListener_ != 0)) return;
    if (!on) {
        removeListener(touchListener_);
        touchListener_ = 0;
        return;
    }
    // The button holds this listener, so a strong pointer in it would form a cycle and keep the
    // button alive.
    std::weak_ptr<MyButton> weak = std::static_pointer_cast<MyButton>(shared_from_this());
    touchListener_ = addTouchListener([weak](const platform::TouchEvent& event) {
        auto self = weak.lock();
        return self && self->onTouch(event);
    });
}

bool MyButton::onTouch(const platform::TouchEvent& event) {
    if (event.phase == platform::TouchPhase::Began) {
        if (!isTabBtn_ && isWellInside({event.x, event.y})) down_->setVisible(true);
        return true;
    }
    // Any phase other than the start drops the pressed look, unless the latch or a blink is using
    // the image.
    if (!isActivity_ && !blink_) down_->setVisible(false);
    if (event.phase == platform::TouchPhase::Ended) playClick();
    return true;
}

bool MyButton::isWellInside(platform::Point p) const {
    // Touch points are in stage coordinates, so the button's own rectangle is mapped there first,
    // which takes its position and scale into account. A button spanning stage x 40 to 140 counts
    // only points strictly between 45 and 135.
    const platform::Rect r = stageTransform().mapBounds({0, 0, size_.width, size_.height});
    return p.x > r.x + kPressInset && p.x < r.right() - kPressInset && p.y > r.y + kPressInset &&
           p.y < r.bottom() - kPressInset;
}

// Picks the sound by comparing the caption with the current language texts, so changing a caption
// can change the sound. An empty caption or a single space stays silent.
void MyButton::playClick() const {
    const std::string& caption = txt_->text();
    if (caption.empty() || caption == " ") return;
    const auto& text = context_.text;
    if (caption == text.getName("UI", "BUTTON_CONFIRM"))
        context_.effects.play(EffectType::C_YES);
    else if (caption == text.getName("UI", "BUTTON_CANCEL") || caption == text.getName("UI", "BUTTON_BACK"))
        context_.effects.play(EffectType::C_NO);
    else
        context_.effects.play(EffectType::COMMONBUTTON);
}

void MyButton::update(std::string_view text) {
    txt_->update(text);
}

const std::string& MyButton::getLabel() const {
    return txt_->text();
}

void MyButton::setActivity(bool flag) {
    isActivity_ = flag;
    down_->setVisible(flag);
}

void MyButton::setDisable(bool flag) {
    // `getDisabled` reads this visibility, so nothing else may toggle `disable_` without also
    // changing whether taps are consumed.
    disable_->setVisible(flag);
    listenToTouches(!flag);
}

bool MyButton::getDisabled() const {
    return disable_->isVisible();
}

void MyButton::setBlink(bool flag) {
    if (flag == blink_) return;
    // Turning the blink off only clears the flag; the step still pending restores the look.
    blink_ = flag;
    // A blink turned off and on again before its next swap keeps the running chain.
    if (flag && !blinkTimer_.isActive()) scheduleBlinkStep();
}

// Schedules a single swap, and `blinkStep` schedules the next. If the button is gone or removed
// when the timer fires, no step runs and the chain ends.
void MyButton::scheduleBlinkStep() {
    std::weak_ptr<MyButton> weak = std::static_pointer_cast<MyButton>(shared_from_this());
    blinkTimer_ = context_.loop.timers().after(kBlinkMs, [weak] {
        if (auto self = weak.lock(); self && !self->isRemoved()) self->blinkStep();
    });
}

void MyButton::blinkStep() {
    const bool pressedShown = down_->isVisible();
    up_->setVisible(pressedShown);
    down_->setVisible(!pressedShown);
    // The flag is read after the swap. If the blink is turned off 400 ms after one swap, the next
    // still comes 600 ms later, and the lines at the end then override it.
    if (blink_) {
        scheduleBlinkStep();
        return;
    }
    up_->setVisible(true);
    // A button latched during the blink keeps its pressed image.
    down_->setVisible(isActivity_);
}

}  // namespace ui::control
