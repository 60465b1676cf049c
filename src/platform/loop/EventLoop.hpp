#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/display/StagePainter.hpp"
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
// (HTTP completions), then drawing when the stage changed; work deferred by handlers runs between these
// steps. While nothing moves, the loop sleeps until input, the next timer or a socket wakes it.
class EventLoop {
  public:
    static constexpr int64_t kFrameMs = 16;
    // The longest an idle loop sleeps, so that pollers still look at what other threads handed them.
    static constexpr int64_t kIdleWakeMs = 100;

    enum class SocketWait {
        NoSockets,  // nothing to watch: returned at once
        TimedOut,
        Ready,  // a socket is ready, or work is queued that needs no wait
    };

    EventLoop(Clock& clock, double contentWidth, double contentHeight);

    Clock& clock() { return clock_; }
    int64_t nowMs() const { return clock_.nowMs(); }
    Timers& timers() { return timers_; }
    Transitions& transitions() { return transitions_; }
    FrameListeners& frameListeners() { return frames_; }
    Stage& stage() { return stage_; }
    LifeScopes& lifetimes() { return stage_.lifetimes(); }
    SceneManager& scenes() { return scenes_; }
    SystemEvents& system() { return system_; }
    void defer(std::function<void()> work) { defer_.post(std::move(work)); }

    // Pollers run once per frame after the per-frame listeners, and again whenever a socket wakes the loop
    // between frames. The socket waiter blocks until a socket is ready, for at most the given milliseconds;
    // the input waiter until the window system has an event.
    int addPoller(std::function<void()> poller);
    void removePoller(int id);
    void setSocketWaiter(std::function<SocketWait(int64_t maxMs)> waiter) {
        socketWaiter_ = std::move(waiter);
    }
    void setInputWaiter(std::function<void(int64_t maxMs)> waiter) { inputWaiter_ = std::move(waiter); }
    // Keeps the loop from sleeping past the next frame, for work that is not a timer, a transition or a
    // change of the stage (a poller's queue, a sound's fade).
    void requestFrame() { frames_.requestFrame(); }
    // Whether the stage changed since it was last drawn.
    bool stageChanged() const { return stage_.rootPtr()->hasChanges(); }
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    // Draws the frames: whole ones from `draw`, and in `run` only what changed.
    StagePainter& painter() { return painter_; }
    // Draws what changed since the last frame; true when something that shows did.
    bool drawChanges();
    // Called first in every frame to collect input from the window system.
    void setInputPump(std::function<void()> pump) { inputPump_ = std::move(pump); }

    // Input is queued and delivered at the start of the next frame.
    void postTouch(TouchPhase phase, int id, double x, double y);
    void postKey(KeyEvent event);
    void postSystem(SystemEventType type);
    void postNotification(nlohmann::json custom);
    void postMemoryWarning();

    void runFrame();
    // How long the loop may sleep after a frame that began at `frameStartMs` and, when `stageMoved`, drew:
    // the rest of a frame while something that shows moves, otherwise until the next timer, the start or end
    // of a transition or the end of a sprite's run, at most kIdleWakeMs. What cannot be seen (hidden, off the
    // stage, wholly under an opaque window) keeps no frame rate.
    int64_t sleepMs(int64_t frameStartMs, bool stageMoved) const;
    // Draws the stage, changed or not; `beforePresent` runs after the draws, before the frame is shown (for
    // screenshots).
    void draw(const std::function<void()>& beforePresent = {});
    // Runs frames with the real clock until `quit` is called, drawing only frames in which the stage changed.
    void run();
    void quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // For tests on a manual clock: move time forward frame by frame.
    void advance(int64_t ms);
    // Advances frame by frame until the predicate holds or the time-out passes; pollers may wait on sockets.
    bool runUntil(const std::function<bool()>& predicate, int64_t timeoutMs);
    // For tests on a manual clock against a real server: while `replyDue` holds (a reply, or other work
    // done off the loop, is on its way), advance and runUntil run frames without moving the clock, so a reply
    // takes no manual time however slow the machine is. A reply that has not come after kReplyWaitMs of real
    // time stops holding the clock.
    static constexpr int64_t kReplyWaitMs = 20'000;
    void holdClockWhile(std::function<bool()> replyDue) { replyDue_ = std::move(replyDue); }
    // Told of every stretch of work `run` does (a frame, or replies handed over between frames): when it
    // began and ended on the loop's clock, and whether it drew. For frame-time traces.
    using WorkObserver = std::function<void(int64_t startMs, int64_t endMs, bool drew)>;
    void setWorkObserver(WorkObserver observer) { workObserver_ = std::move(observer); }

  private:
    void deliverInput();
    void runPollers();
    void safePoint() { defer_.drain(); }
    void waitForDueReplies();
    void observe(int64_t startMs, bool drew) const {
        if (workObserver_) workObserver_(startMs, clock_.nowMs(), drew);
    }
    SocketWait waitForWork(int64_t maxMs);
    bool mayShow(const DisplayObject& object, StagePainter::ShowTest test) const;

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
    std::function<SocketWait(int64_t)> socketWaiter_;
    std::function<void(int64_t)> inputWaiter_;
    std::function<void()> inputPump_;
    std::function<bool()> replyDue_;
    WorkObserver workObserver_;
    std::vector<std::function<void()>> input_;
    Renderer* renderer_ = nullptr;
    StagePainter painter_;
    bool quit_ = false;
};

}  // namespace platform
