#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cls/utils/MyLabel.hpp"
#include "platform/time/Timers.hpp"

namespace cls::utils {

// A one-line label counting seconds down: the text, two blanks and the time left, once a second.
class MyTimeLabel : public Label {
  public:
    using Callback = std::function<void(MyTimeLabel& label)>;
    static constexpr int64_t kTickMs = 1000;

    struct Params {
        std::string text;
        double x = 0;
        double y = 0;
        double size = kLabelSize;
        std::optional<Rgb> color;
        Align align = Align::Left;
        int64_t remain = 0;
        Callback callback;
    };
    struct Count {
        std::string text;
        std::optional<int64_t> remain;  // none: the count stops and the text stays
        Callback callback;
    };

    MyTimeLabel(Key key, platform::Timers& timers) : Label(key), timers_(timers) {}
    ~MyTimeLabel() override;

    static std::shared_ptr<MyTimeLabel> create(const MyLabel& labels, platform::Timers& timers,
                                               const Params& params);

    // Restarts the count. The callback runs with the tick that reaches 0; a count of 0 or less shows 00:00
    // and runs nothing. A label that is removed stops counting.
    void setTimeLabel(const Count& count);
    void cancel();

    const std::string& txt() const { return txt_; }
    int64_t remain() const { return remain_; }
    bool counting() const { return timer_.isActive(); }

    // "mm:ss", or "hh:mm:ss" from one hour, each part two digits at least; negative times show as 00:00.
    static std::string timeToText(int64_t seconds);

  private:
    void show(int64_t seconds);
    void tick(int count);

    platform::Timers& timers_;
    platform::TimerHandle timer_;
    std::string txt_;
    int64_t remain_ = 0;
    Callback callback_;
};

}  // namespace cls::utils
