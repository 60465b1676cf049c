#pragma once

#include <functional>
#include <string_view>

namespace libs::enum_ {

// The parameters every scrolling list is created with. A tick sound plays every SCROLLVIEW_END_DELAY events
// after the last press. Each list holds its own counter: a press restarts it and only one list is dragged at
// a time, so the ticks are those of one counter shared by every list.
class svParam {
  public:
    using PlayEffect = std::function<void(int effect)>;

    explicit svParam(PlayEffect playEffect);

    // 0.35 on Android, 0.935 on every other platform.
    static double friction(std::string_view platformName);

    // The scroll-view listener. phase is empty for an event without one. Gives false for a press (the list
    // keeps handling it) and true otherwise.
    bool listener(std::string_view phase);

    int scrollDelay() const { return scrollDelay_; }

  private:
    PlayEffect playEffect_;
    int scrollDelay_ = 0;
};

}  // namespace libs::enum_
