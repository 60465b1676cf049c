#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/display/DisplayObject.hpp"
#include "platform/time/Transitions.hpp"

namespace libs::utils {

// Blinks display objects between opacity 1 and 0.5, one 1000 ms fade at a time, always ending at full
// opacity.
class Blinker {
  public:
    using Done = std::function<void(platform::DisplayObject& object)>;
    static constexpr int64_t kFadeMs = 1000;
    static constexpr int64_t kStopFadeMs = 100;
    static constexpr int kDefaultCount = 5;

    explicit Blinker(platform::Transitions& transitions) : transitions_(transitions) {}
    ~Blinker();
    Blinker(const Blinker&) = delete;
    Blinker& operator=(const Blinker&) = delete;

    // `count` blinks (5 when none is given), then `done` runs with the object. Restarts a running blink.
    void blink(const std::shared_ptr<platform::DisplayObject>& object,
               std::optional<int> count = std::nullopt, Done done = {});
    // Fades a blinking object back to full opacity in 100 ms, then ends the blink and runs `done`, which
    // replaces the stored completion function in every case.
    void stop(const std::shared_ptr<platform::DisplayObject>& object, Done done = {});
    bool isBlinking(const platform::DisplayObject& object) const;

  private:
    struct State {
        std::weak_ptr<platform::DisplayObject> object;
        Done done;
        int count = 0;     // fades done
        int maxCount = 0;  // fades to do
        platform::TransitionHandle fade;
    };
    // The state of a live object, made when missing.
    State& stateOf(const std::shared_ptr<platform::DisplayObject>& object);
    void step(const platform::DisplayObject* key);
    void forgetDeadObjects();

    platform::Transitions& transitions_;
    std::map<const platform::DisplayObject*, State> states_;
};

}  // namespace libs::utils
