/*
 * Builds an alert once, as a fixed set of shapes and texts laid out from the content size. The
 * panel's height follows from the measured title and message, so the texts are made before the
 * panel and placed after it. Button taps leave through the onButton callback with the button's
 * index; the alert doesn't close itself.
 */
#include "platform/native/SystemAlert.hpp"

#include "platform/display/Shapes.hpp"
#include "platform/display/Text.hpp"
#include "platform/input/TouchEvent.hpp"

namespace platform {

namespace {

constexpr double kMargin = 20;
constexpr double kGap = 10;

std::shared_ptr<Shape> swallowingDim(Size content) {
    // Reaches half a content size past every edge: for 960 by 640 it starts at -480, -320 and
    // measures 1920 by 1280.
    auto dim = Shape::rect(-content.width / 2, -content.height / 2, content.width * 2, content.height * 2);
    dim->setFillColor({0, 0, 0, 0.4});
    // Returning true marks the event as handled, so it doesn't reach what lies below.
    dim->addTouchListener([](const TouchEvent&) { return true; });
    dim->addTapListener([](const TapEvent&) { return true; });
    return dim;
}

}  // namespace

SystemAlert::SystemAlert(AlertId id, const AlertParams& params)
    : id_(id), title_(params.title), message_(params.message), buttons_(params.buttons) {
    // Guarantees at least one button, which buttonBox() relies on when it divides by the count.
    if (buttons_.empty()) buttons_.push_back("OK");
}

std::shared_ptr<SystemAlert> SystemAlert::create(FontLibrary& fonts, Size content, AlertId id,
                                                 const AlertParams& params,
                                                 std::function<void(int)> onButton) {
    auto alert = std::shared_ptr<SystemAlert>(new SystemAlert(id, params));
    alert->build(fonts, content, std::move(onButton));
    return alert;
}

void SystemAlert::build(FontLibrary& fonts, Size content, std::function<void(int)> onButton) {
    // Goes in before the panel so that it lies beneath the panel and its buttons.
    insert(swallowingDim(content));
    const double textWidth = kPanelWidth - 2 * kMargin;
    auto title = Text::create(fonts, {.text = title_,
                                      .font = FontLibrary::kSystemBoldFont,
                                      .size = 20,
                                      .width = textWidth,
                                      .align = TextAlign::Center,
                                      .color = {0, 0, 0, 1}});
    auto message = Text::create(fonts, {.text = message_,
                                        .size = 16,
                                        .width = textWidth,
                                        .align = TextAlign::Center,
                                        .color = {0, 0, 0, 1}});
    // With a title 24 high and a message 20 high this is 20 + 24 + 10 + 20 + 20 + 44 = 138, so in
    // a content height of 640 the panel starts at y = 251.
    const double height = kMargin + title->height() + kGap + message->height() + kMargin + kButtonHeight;
    // Must be set before the loop below, because buttonBox() reads it.
    panel_ = {(content.width - kPanelWidth) / 2, (content.height - height) / 2, kPanelWidth, height};

    auto panel = Shape::roundedRect(panel_.x, panel_.y, panel_.width, panel_.height, 12);
    panel->setFillColor({0.96, 0.96, 0.96, 1});
    insert(panel);
    title->setPosition(panel_.x + kMargin, panel_.y + kMargin);
    insert(title);
    message->setPosition(panel_.x + kMargin, title->y() + title->height() + kGap);
    insert(message);

    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
        const Rect box = buttonBox(i);
        auto button = Shape::rect(box.x, box.y, box.width, box.height);
        button->setFillColor({0.9, 0.92, 0.98, 1});
        button->setStrokeColor({0.75, 0.75, 0.75, 1});
        button->setStrokeWidth(1);
        // Each listener holds its own copy of onButton and of the index, as both locals are gone
        // by the time of a tap.
        button->addTapListener([onButton, i](const TapEvent&) {
            onButton(i);
            return true;
        });
        insert(button);
        auto caption = Text::create(fonts, {.text = buttons_[static_cast<std::size_t>(i)],
                                            .size = 17,
                                            .width = box.width,
                                            .align = TextAlign::Center,
                                            .color = {0.1, 0.35, 0.85, 1}});
        caption->setPosition(box.x, box.y + (box.height - caption->height()) / 2);
        insert(caption);
    }
}

// Splits the panel's bottom strip evenly. Two buttons are 420 / 2 = 210 wide each, so with the
// panel at x = 270 the second starts at 480. The index isn't checked against the count.
Rect SystemAlert::buttonBox(int index) const {
    const double width = panel_.width / static_cast<double>(buttons_.size());
    return {panel_.x + width * index, panel_.bottom() - kButtonHeight, width, kButtonHeight};
}

}  // namespace platform
