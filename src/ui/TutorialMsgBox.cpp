/*
 * Builds a step's message box once and then only reacts to taps. create() stores the actions and
 * calls build(), which measures the text, sizes the frame through addFrame() and places the
 * portrait, text and buttons from the resulting frameTop_ and frameBottom_. A timer later calls
 * armNext(), which brings the next button to life. Taps are passed to the two actions, and the box
 * does not remove itself.
 */
#include "ui/TutorialMsgBox.hpp"

#include <algorithm>
#include <array>

#include "cls/utils/JsonRead.hpp"

namespace ui {

namespace {

constexpr const char* kFrameUp = "res/image/ui/popup/tutorial_frame_up.png";
constexpr const char* kFrameMid = "res/image/ui/popup/tutorial_frame_mid.png";
constexpr const char* kFrameDown = "res/image/ui/popup/tutorial_frame_down.png";
constexpr const char* kFramePoint = "res/image/ui/popup/tutorial_frame_point.png";
// The advisor's top-left corner by race.
constexpr std::array<platform::Point, 3> kPortraitAt{{{-260, -78}, {-220, -58}, {-210, -68}}};

bool swallowTouch(const platform::TouchEvent&) {
    return true;
}
bool swallowTap(const platform::TapEvent&) {
    return true;
}
// Both listeners return true, so that a touch or tap on the object is handled here and does not
// reach what lies beneath.
void takeTouches(platform::DisplayObject& object) {
    object.addTouchListener(swallowTouch);
    object.addTapListener(swallowTap);
}

}  // namespace

std::shared_ptr<TutorialMsgBox> TutorialMsgBox::create(const control::ControlContext& context,
                                                       const platform::Row& step, int raceId, bool last,
                                                       Actions actions) {
    // build() calls shared_from_this(), so a shared pointer must own the box before it runs; that
    // rules out building in the constructor.
    auto box = std::shared_ptr<TutorialMsgBox>(new TutorialMsgBox(context));
    box->actions_ = std::move(actions);
    box->last_ = last;
    box->build(step, std::clamp(raceId, 0, 2));
    return box;
}

TutorialMsgBox::~TutorialMsgBox() {
    arming_.cancel();
}

void TutorialMsgBox::build(const platform::Row& step, int raceId) {
    const double W = context_.contentWidth(), H = context_.contentHeight();
    // The shield reaches one screen size to each side of the origin, so it covers the whole screen
    // for a box placed anywhere on it.
    auto shield = add(platform::Shape::rect(-W, -H, 2 * W, 2 * H));
    shield->setFillColor({0, 0, 0, 1});
    shield->setAlpha(kShieldAlpha);
    takeTouches(*shield);

    text_ = context_.labels.create({.text = cls::utils::jsonText(step, "desc1"),
                                    .x = kTextX,
                                    .size = kTextSize,
                                    .width = kTextWidth,
                                    .height = 0});
    // The text is made first because its height sets the middle piece: a height of 20 gives 76,
    // raised to 88, and a height of 100 gives 156.
    addFrame(std::max(text_->height() + kMiddleExtra, kMinMiddle));
    text_->setY(frameTop_ + kTextTop);

    const platform::Point at = kPortraitAt[static_cast<std::size_t>(raceId)];
    add(context_.images.newImage("res/image/ui/popup/tutorial_ch0" + std::to_string(raceId + 1) + ".png",
                                 at.x, at.y, kPortrait.width, kPortrait.height));

    next_ = add(control::MyButton::create(context_, control::MyButtonType::NEXT,
                                          context_.text.getName("UI", last_ ? "COMPLETE" : "NEXT")));
    next_->setPosition((kFrameWidth - next_->buttonWidth()) / 2,
                       frameBottom_ - kNextBottom - next_->buttonHeight());
    // A quick second tap meant for the previous box thus cannot skip this step.
    next_->setDisable(true);
    // The text goes in after the frame and the portrait, so that they do not cover it.
    insert(text_);

    close_ = add(control::MyButton::create(context_, control::MyButtonType::CLOSE));
    // The button is centred on the frame's right edge, with 0.3 of its height above the top. It
    // works at once, unlike the next button.
    close_->setPosition(kFrameWidth - close_->buttonWidth() / 2,
                        frameTop_ - kCloseRaise * close_->buttonHeight());
    std::weak_ptr<TutorialMsgBox> weak = std::static_pointer_cast<TutorialMsgBox>(shared_from_this());
    // The actions replace or remove this box: it is held until they return.
    close_->addTapListener([weak](const platform::TapEvent&) {
        if (auto self = weak.lock(); self && self->actions_.close) self->actions_.close();
        return true;
    });
    arming_ = context_.loop.timers().after(kNextInertMs, [weak] {
        if (auto self = weak.lock(); self && !self->isRemoved()) self->armNext();
    });
}

// Extra height is split evenly above and below. A middle of 88 gives a frame from 0 to 120, and
// one of 156 gives -34 to 154, so both stay centred on y 60 and the fixed speech point keeps
// meeting the frame.
void TutorialMsgBox::addFrame(double middle) {
    frameTop_ = -(middle - kMinMiddle) / 2;
    frameBottom_ = frameTop_ + 2 * kEdgeHeight + middle;
    const auto piece = [this](const char* path, double y, double height) {
        takeTouches(*add(context_.images.newImage(path, 0, y, kFrameWidth, height)));
    };
    piece(kFrameUp, frameTop_, kEdgeHeight);
    piece(kFrameMid, frameTop_ + kEdgeHeight, middle);
    piece(kFrameDown, frameTop_ + kEdgeHeight + middle, kEdgeHeight);
    takeTouches(*add(context_.images.newImage(kFramePoint, kPoint.x, kPoint.y, kPoint.width, kPoint.height)));
}

// The tap listener is added here and not in build(), so this must run only once per box or a tap
// would call the action twice.
void TutorialMsgBox::armNext() {
    next_->setDisable(false);
    std::weak_ptr<TutorialMsgBox> weak = std::static_pointer_cast<TutorialMsgBox>(shared_from_this());
    next_->addTapListener([weak](const platform::TapEvent&) {
        if (auto self = weak.lock(); self && self->actions_.next) self->actions_.next();
        return true;
    });
}

}  // namespace ui
