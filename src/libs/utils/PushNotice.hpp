#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/display/Group.hpp"
#include "platform/log/Logger.hpp"
#include "platform/time/Transitions.hpp"

namespace cls::utils {
class ImageEx;
class MyLabel;
}  // namespace cls::utils
namespace platform {
class Stage;
}

namespace libs::utils {

// One text of the ticker and how many times it scrolls through.
struct TickerItem {
    std::string text;
    int passes = 1;
};

// The notice ticker: texts queued from the server notice and from push messages scroll one at a time through
// a bar near the top of the screen, above every scene. Each pass moves the text from the bar's right edge
// until its right edge has left the bar's left edge, at 13 ms a pixel.
class PushNotice {
  public:
    static constexpr double kScrollTime = 1.3;  // a pass lasts its distance × this × 10 ms
    static constexpr double kBarX = 205, kBarY = 90, kBarWidth = 570, kBarHeight = 48;
    static constexpr double kTextSize = 22;
    static constexpr const char* kBarImage = "res/image/ui/common/server_check_bg.png";
    static constexpr const char* kMaskImage = "res/image/ui/popup/mask_948_88.png";
    static constexpr double kMaskWidth = 948, kMaskHeight = 88, kMaskXScale = 0.6012, kMaskYScale = 1.5;

    // Milliseconds of one pass of a text of that width through the bar.
    static int64_t passMs(double textWidth);

    PushNotice(platform::Stage& stage, platform::Transitions& transitions, const cls::utils::ImageEx& images,
               const cls::utils::MyLabel& labels);
    ~PushNotice();
    PushNotice(const PushNotice&) = delete;
    PushNotice& operator=(const PushNotice&) = delete;

    // Queues the item and shows it unless another is running.
    void push(TickerItem item);
    // Shows the next queued item when none is running; with the queue empty the ticker goes.
    void pop();

    // Above everything else (the town calls it on every entry).
    void toFront();

    int popCount() const { return popCount_; }
    std::size_t queued() const { return queue_.size(); }
    // The ticker group on screen; empty while idle.
    std::shared_ptr<platform::Group> group() const { return group_.lock(); }
    // The text that scrolls now; empty while idle.
    const std::string& currentText() const { return current_; }

  private:
    void build(const std::string& text);
    void startPass();
    void passEnded();

    platform::Stage& stage_;
    platform::Transitions& transitions_;
    const cls::utils::ImageEx& images_;
    const cls::utils::MyLabel& labels_;
    std::deque<TickerItem> queue_;
    int popCount_ = 0;
    std::string current_;
    platform::Ref<platform::Group> group_;
    platform::Ref<platform::DisplayObject> text_;
    platform::TransitionHandle pass_;
    platform::Logger log_{"PushNotice"};
};

}  // namespace libs::utils
