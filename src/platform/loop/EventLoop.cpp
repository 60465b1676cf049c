/*
 * Drives the program frame by frame: queued input, timers, transitions, frame listeners and
 * pollers run in a fixed order with a safe point after each. The run method repeats this in real
 * time, draws what changed, and sleeps until something is due or a socket is ready. The advance
 * and runUntil methods run the same frames without drawing, and step the clock themselves when it
 * is a ManualClock. Input is only queued by the post methods and reaches listeners inside a frame.
 */
#include "platform/loop/EventLoop.hpp"

#include <algorithm>
#include <thread>

#include "platform/render/Renderer.hpp"

namespace platform {

EventLoop::EventLoop(Clock& clock, double contentWidth, double contentHeight)
    : clock_(clock),
      timers_(clock),
      transitions_(clock),
      stage_(contentWidth, contentHeight),
      scenes_(stage_, transitions_, defer_) {}

int EventLoop::addPoller(std::function<void()> poller) {
    pollers_.emplace_back(nextPollerId_, std::move(poller));
    return nextPollerId_++;
}

void EventLoop::removePoller(int id) {
    std::erase_if(pollers_, [id](const auto& p) { return p.first == id; });
}

void EventLoop::postTouch(TouchPhase phase, int id, double x, double y) {
    // The time is read when the touch is delivered, not when it is posted.
    input_.push_back([this, phase, id, x, y] { stage_.touch(phase, id, x, y, clock_.nowMs()); });
}

void EventLoop::postKey(KeyEvent event) {
    input_.push_back([this, event = std::move(event)] { system_.key(event); });
}

void EventLoop::postSystem(SystemEventType type) {
    input_.push_back([this, type] { system_.system(type); });
}

void EventLoop::postNotification(nlohmann::json custom) {
    input_.push_back([this, custom = std::move(custom)] { system_.notification(custom); });
}

void EventLoop::postMemoryWarning() {
    input_.push_back([this] { system_.memoryWarning(); });
}

void EventLoop::deliverInput() {
    // Input posted by a handler lands in the emptied queue and waits for the next frame, so
    // handlers that post cannot keep this loop going.
    auto batch = std::move(input_);
    input_.clear();
    for (auto& deliver : batch) {
        deliver();
        // Work deferred by one event's handlers is settled before the next event is delivered.
        safePoint();
    }
}

void EventLoop::runFrame() {
    safePoint();
    if (inputPump_) inputPump_();
    deliverInput();
    timers_.update();
    safePoint();
    transitions_.update();
    safePoint();
    frames_.run(clock_.nowMs());
    safePoint();
    runPollers();
}

void EventLoop::runPollers() {
    // The copy allows pollers to add or remove pollers; one removed in this round may still be
    // called once.
    const auto pollers = pollers_;
    for (const auto& [id, poll] : pollers) poll();
    safePoint();
}

void EventLoop::draw(const std::function<void()>& beforePresent) {
    if (renderer_) painter_.paintAll(stage_.root(), *renderer_, beforePresent);
}

bool EventLoop::drawChanges() {
    return renderer_ &&
           painter_.paintChanges(stage_.root(), {stage_.contentWidth(), stage_.contentHeight()}, *renderer_);
}

bool EventLoop::mayShow(const DisplayObject& object, StagePainter::ShowTest test) const {
    return StagePainter::mayShow(object, *stage_.rootPtr(), {stage_.contentWidth(), stage_.contentHeight()},
                                 test);
}

// Gives the time to wait after a frame. While something moves, this is the rest of the frame:
// started at 1000 and now 1005, it is kFrameMs - 5, and negative once the frame has overrun.
// Otherwise it is the time to the nearest due moment, at most kIdleWakeMs.
int64_t EventLoop::sleepMs(int64_t frameStartMs, bool stageMoved) const {
    const int64_t now = clock_.nowMs();
    const auto& requests = frames_.frameRequestsFor();
    const bool shownFrame = std::any_of(requests.begin(), requests.end(), [this](const auto& weak) {
        const auto object = weak.lock();
        // Requests of objects that are gone or cannot show do not hold the frame rate.
        return object && mayShow(*object, {});
    });
    const auto transitionDue = transitions_.nextUpdateMs([this](const DisplayObject& object, bool setsAlpha) {
        // An object's own alpha is left out of the test when the transition sets alpha, since the
        // transition may be what makes it visible.
        return mayShow(object, {.ownAlpha = !setsAlpha, .onScreen = false});
    });
    // Something that shows is moving: keep the frame rate.
    if (stageMoved || frames_.frameRequested() || shownFrame || !input_.empty() ||
        (transitionDue && *transitionDue <= now))
        return kFrameMs - (now - frameStartMs);
    int64_t left = kIdleWakeMs;
    for (const auto due : {timers_.nextDueMs(), transitionDue, frames_.frameRequestedBy()})
        if (due) left = std::min(left, *due - now);
    return left;
}

EventLoop::SocketWait EventLoop::waitForWork(int64_t maxMs) {
    if (socketWaiter_) {
        // With a window, input is collected between slices of a frame.
        const SocketWait waited = socketWaiter_(inputWaiter_ ? std::min(maxMs, kFrameMs) : maxMs);
        // Without sockets, the call has not used up the wait, so the window or a plain sleep does
        // it below.
        if (waited != SocketWait::NoSockets) return waited;
    }
    if (inputWaiter_)
        inputWaiter_(maxMs);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(maxMs));
    return SocketWait::TimedOut;
}

void EventLoop::run() {
    // Replies that arrive between frames are handed over at once, a few times a frame at most.
    constexpr int kMaxWakesPerFrame = 8;
    quit_ = false;
    while (!quit_) {
        const int64_t start = clock_.nowMs();
        runFrame();
        bool moved = drawChanges();
        observe(start, moved);
        // The limit makes a new frame begin even if replies keep coming, so timers and input get
        // their turn.
        for (int wakes = 0; !quit_ && wakes < kMaxWakesPerFrame; ++wakes) {
            // A frame that used up its time still looks at the sockets before the next one begins.
            const int64_t left = std::max<int64_t>(0, sleepMs(start, moved));
            if (waitForWork(left) != SocketWait::Ready) break;
            const int64_t woke = clock_.nowMs();
            runPollers();
            const bool drew = drawChanges();
            observe(woke, drew);
            // Stays true once anything was drawn since the frame began, so the next wait keeps the
            // frame rate.
            moved = drew || moved;
        }
    }
}

// Runs one frame before the clock moves, then one per step. An ms of two and a half frames gives
// three steps, the last one half as long.
void EventLoop::advance(int64_t ms) {
    auto* manual = dynamic_cast<ManualClock*>(&clock_);
    int64_t left = ms;
    runFrame();
    waitForDueReplies();
    while (left > 0) {
        const int64_t step = std::min(left, kFrameMs);
        if (manual) manual->advance(step);
        left -= step;
        runFrame();
        waitForDueReplies();
    }
}

bool EventLoop::runUntil(const std::function<bool()>& predicate, int64_t timeoutMs) {
    auto* manual = dynamic_cast<ManualClock*>(&clock_);
    const int64_t deadline = clock_.nowMs() + timeoutMs;
    runFrame();
    waitForDueReplies();
    // The predicate is tested before the deadline, so a condition met by the last frame still
    // counts, and a timeout of 0 still gets one frame.
    while (!predicate()) {
        if (clock_.nowMs() >= deadline) return false;
        // With the clock held for replies those have come already, and the sockets need no wait.
        const bool repliesIn = manual && replyDue_;
        if (socketWaiter_ && !repliesIn)
            socketWaiter_(1);
        else if (!manual)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The step is cut to end on the deadline: with 5 ms left the clock moves at most 5.
        if (manual) manual->advance(std::min(kFrameMs, deadline - clock_.nowMs()));
        runFrame();
        waitForDueReplies();
    }
    return true;
}

void EventLoop::waitForDueReplies() {
    if (!replyDue_) return;
    // Measured in real time, because a manual clock stands still here and would never reach the
    // limit.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReplyWaitMs);
    while (replyDue_() && std::chrono::steady_clock::now() < giveUp) {
        if (socketWaiter_)
            socketWaiter_(1);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Runs whole frames so that what has arrived can be handled and replyDue_ can turn false.
        runFrame();
    }
}

}  // namespace platform
