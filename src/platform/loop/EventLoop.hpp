#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/input/Stage.hpp"
#include "platform/input/SystemEvents.hpp"
#include "platform/loop/DeferQueue.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/FrameListeners.hpp"
#include "platform/time/Timers.hpp"
#include "platform/time/Transitions.hpp"

namespace platform {

class Renderer;

// The one loop of the client. Each frame: queued input, timers, transitions, per-frame listeners, pollers
// (HTTP completions), then drawing; work deferred by handlers runs between these steps.
class EventLoop {
  public:
    static constexpr int64_t kFrameMs = 16;

    EventLoop(Clock& clock, double contentWidth, double contentHeight);

    Clock& clock() { return clock_; }
    int64_t nowMs() const { return clock_.nowMs(); }
    Timers& timers() { return timers_; }
    Transitions& transitions() { return transitions_; }
    FrameListeners& frameListeners() { return frames_; }
    Stage& stage() { return stage_; }
    SceneManager& scenes() { return scenes_; }
    SystemEvents& system() { return system_; }
    void defer(std::function<void()> work) { defer_.post(std::move(work)); }

    // Pollers run once per frame after the per-frame listeners; the waiter may block until input or a socket
    // is ready, for at most the given milliseconds, when the loop has nothing to do.
    int addPoller(std::function<void()> poller);
    void removePoller(int id);
    void setIdleWaiter(std::function<void(int64_t maxMs)> waiter) { idleWaiter_ = std::move(waiter); }
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    // Called first in every frame to collect input from the window system.
    void setInputPump(std::function<void()> pump) { inputPump_ = std::move(pump); }

    // Input is queued and delivered at the start of the next frame.
    void postTouch(TouchPhase phase, int id, double x, double y);
    void postKey(KeyEvent event);
    void postSystem(SystemEventType type);
    void postNotification(nlohmann::json custom);
    void postMemoryWarning();

    void runFrame();
    // Draws the stage; `beforePresent` runs after the draws, before the frame is shown (for screenshots).
    void draw(const std::function<void()>& beforePresent = {});
    // Runs frames with the real clock until `quit` is called.
    void run();
    void quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // For tests on a manual clock: move time forward frame by frame.
    void advance(int64_t ms);
    // Advances frame by frame until the predicate holds or the time-out passes; pollers may wait on sockets.
    bool runUntil(const std::function<bool()>& predicate, int64_t timeoutMs);
    // For tests on a manual clock against a real server: while `replyDue` holds (a reply is on its way),
    // advance and runUntil run frames without moving the clock, so a reply takes no manual time however
    // slow the machine is. A reply that has not come after kReplyWaitMs of real time stops holding the clock.
    static constexpr int64_t kReplyWaitMs = 20'000;
    void holdClockWhile(std::function<bool()> replyDue) { replyDue_ = std::move(replyDue); }

  private:
    void deliverInput();
    void safePoint() { defer_.drain(); }
    void waitForDueReplies();

    Clock& clock_;
    Timers timers_;
    Transitions transitions_;
    FrameListeners frames_;
    DeferQueue defer_;
    Stage stage_;
    SceneManager scenes_;
    SystemEvents system_;
    std::vector<std::pair<int, std::function<void()>>> pollers_;
    int nextPollerId_ = 1;
    std::function<void(int64_t)> idleWaiter_;
    std::function<void()> inputPump_;
    std::function<bool()> replyDue_;
    std::vector<std::function<void()>> input_;
    Renderer* renderer_ = nullptr;
    bool quit_ = false;
};

}  // namespace platform
