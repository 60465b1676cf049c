/*
 * Runs queued texts through one bar, one after the other. push queues an item and calls pop, which
 * returns while passes are left; otherwise it drops the old bar, builds one for the next text and
 * starts its first pass. The end of each pass comes back to passEnded, which starts another pass
 * or calls pop again, so the transition's callback drives the queue until it is empty.
 */
#include "libs/utils/PushNotice.hpp"

#include <algorithm>
#include <cmath>

#include "cls/utils/ImageEx.hpp"
#include "cls/utils/MyLabel.hpp"
#include "platform/input/Stage.hpp"

namespace libs::utils {

// A text 130 wide travels 570 + 130 = 700 pixels, which takes 700 * 1.3 * 10 = 9100 ms; longer
// texts take longer at the same speed.
int64_t PushNotice::passMs(double textWidth) {
    return static_cast<int64_t>(std::llround((kBarWidth + textWidth) * kScrollTime * 10));
}

PushNotice::PushNotice(platform::Stage& stage, platform::Transitions& transitions,
                       const cls::utils::ImageEx& images, const cls::utils::MyLabel& labels)
    : stage_(stage), transitions_(transitions), images_(images), labels_(labels) {}

PushNotice::~PushNotice() {
    // The completion callback holds this object, so the pass must not outlive it.
    pass_.cancel();
    group_.with([](platform::Group& group) { group.removeSelf(); });
}

void PushNotice::push(TickerItem item) {
    queue_.push_back(std::move(item));
    pop();
}

void PushNotice::pop() {
    if (popCount_ > 0) return;
    group_.with([](platform::Group& group) { group.removeSelf(); });
    group_.reset();
    current_.clear();
    if (queue_.empty()) return;
    TickerItem item = std::move(queue_.front());
    queue_.pop_front();
    // An item scrolls at least once.
    popCount_ = std::max(1, item.passes);
    current_ = std::move(item.text);
    build(current_);
    startPass();
}

void PushNotice::build(const std::string& text) {
    auto group = platform::Group::create();
    group->insert(images_.newImage(kBarImage, kBarX, kBarY, kBarWidth, kBarHeight));
    // The scaled mask is about 570 by 132: as wide as the bar but taller, so (48 - 132) / 2 = -42
    // puts its top above the bar, at y 48.
    const double maskWidth = kMaskWidth * kMaskXScale, maskHeight = kMaskHeight * kMaskYScale;
    group->setMask({.size = {kMaskWidth, kMaskHeight},
                    .xScale = kMaskXScale,
                    .yScale = kMaskYScale,
                    .x = kBarX + (kBarWidth - maskWidth) / 2,
                    .y = kBarY + (kBarHeight - maskHeight) / 2});
    auto label = labels_.create({.text = text, .size = kTextSize, .color = cls::utils::Rgb{255, 255, 255}});
    label->setY(kBarY + (kBarHeight - label->height()) / 2);
    group->insert(label);
    stage_.root().insert(group);
    group_ = group;
    text_ = std::static_pointer_cast<platform::DisplayObject>(label);
}

void PushNotice::startPass() {
    auto text = text_.lock();
    if (!text) return;
    const double width = text->width();
    // Each pass starts here again, since the one before left the text beyond the left edge.
    text->setX(kBarX + kBarWidth);
    pass_ = transitions_.to(
        text, {.timeMs = passMs(width), .x = kBarX - width, .onComplete = [this] { passEnded(); }});
}

void PushNotice::passEnded() {
    --popCount_;
    if (popCount_ < 1) {
        pop();
        return;
    }
    startPass();
}

void PushNotice::toFront() {
    group_.with([](platform::Group& group) { group.toFront(); });
}

}  // namespace libs::utils
