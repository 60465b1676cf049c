/*
 * Opens a troop bubble on the stage and removes it after one tap. A huge, nearly transparent
 * catcher lies under the content and takes the tap, while the content group alone is scaled and
 * faded. Closing tells the owner at once, then shrinks the content and takes the whole group off
 * the stage when that ends.
 */
#include "ui/control/BattleMilTap.hpp"

#include <algorithm>

#include "libs/utils/MyImage.hpp"
#include "platform/display/Shapes.hpp"

namespace ui::control {

std::shared_ptr<BattleMilTap> BattleMilTap::create(const ControlContext& context,
                                                   const libs::utils::MyImage& images, int unitType,
                                                   platform::Point at, int64_t nowTotal, int64_t total,
                                                   std::function<void()> onClose) {
    std::shared_ptr<BattleMilTap> tap(new BattleMilTap(context));
    tap->onClose_ = std::move(onClose);
    const double width = context.contentWidth(), height = context.contentHeight();
    // A catcher ten times the screen takes the closing tap anywhere, on the bubble too.
    auto catcher = platform::Shape::rect(-4.5 * width, -4.5 * height, 10 * width, 10 * height);
    catcher->setFillColor(platform::Color{0, 0, 0, 1});
    catcher->setAlpha(0.01);
    catcher->addTouchListener([](const platform::TouchEvent&) { return true; });
    std::weak_ptr<BattleMilTap> weak = tap;
    catcher->addTapListener([weak](const platform::TapEvent&) {
        if (auto self = weak.lock()) self->close();
        return true;
    });
    tap->insert(catcher);

    // The content is drawn from its bottom centre, so that it grows out of the tapped point.
    auto content = platform::Group::create();
    // Content coordinates run from -174 to 174 across and from -268 up to 0 at the bottom edge, so
    // the offsets below are measured down from the top.
    const double left = -kWidth / 2, top = -kHeight;
    content->insert(context.images.newImage(kBackground, left, top, kWidth, kHeight));
    auto troop = images.getTroop(unitType);
    troop->setPosition(-troop->width() / 2, top + 20);
    content->insert(troop);
    const auto centred = [&](const std::string& text, double y, double size) {
        content->insert(context.labels.create(
            {.text = text, .x = 0, .y = top + y, .size = size, .align = cls::utils::Align::Center}));
    };
    centred(context.text.getName("MTYPE", unitType), 10, 30);
    centred(context.text.getDesc2("MTYPE", unitType), 160, 25);
    centred(std::to_string(nowTotal) + "/" + std::to_string(total), 190, 30);
    // Keeps the bubble on screen: with a width of 960, x stays within 174 to 786, so a tap at 50
    // opens it at 174. The inner max keeps the upper bound from falling below the lower one on a
    // screen narrower than the bubble, as std::clamp requires. A tap at y 100 is moved down to
    // 268, which puts the bubble's top at 0.
    content->setPosition(std::clamp(at.x, kWidth / 2, std::max(kWidth / 2, width - kWidth / 2)),
                         std::clamp(at.y, std::max(0.0, kHeight), height));
    content->setAlpha(0.01);
    content->setScale(0.01, 0.01);
    tap->insert(content);
    tap->content_ = content;
    // The stage holds the bubble from here on, so it stays open even if the caller drops the
    // returned pointer.
    context.loop.stage().root().insert(tap);
    context.loop.transitions().to(content, {.timeMs = kOpenMs, .alpha = 1.0, .xScale = 1.0, .yScale = 1.0});
    return tap;
}

void BattleMilTap::close() {
    // The catcher still takes taps during the shrink; the flag keeps a second one from starting
    // another shrink or calling onClose_ again.
    if (closing_) return;
    closing_ = true;
    std::weak_ptr<BattleMilTap> weak = std::static_pointer_cast<BattleMilTap>(shared_from_this());
    context_.loop.transitions().to(
        content_, {.timeMs = kCloseMs, .alpha = 0.5, .xScale = 0.0, .yScale = 0.0, .onComplete = [weak] {
                       if (auto self = weak.lock()) self->removeSelf();
                   }});
    // Runs as the shrink starts, while the bubble is still on the stage, so the owner must not
    // take it as a sign that the group is gone.
    if (onClose_) onClose_();
}

}  // namespace ui::control
