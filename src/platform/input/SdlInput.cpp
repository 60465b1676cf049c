/*
 * Turns SDL events into the loop's touches, keys and system events. Pumping drains the queue
 * through one handler, where an optional filter sees each event first and can consume it. The left
 * mouse button acts as a single finger, unless Ctrl was down at the press and the pinch helper
 * accepts the drag; pointer positions become logical coordinates before they are passed on.
 */
#include "platform/input/SdlInput.hpp"

#include <SDL.h>

#include <algorithm>
#include <climits>

#include "platform/loop/EventLoop.hpp"

namespace platform {

namespace {

constexpr int kMouseTouchId = 1;

}  // namespace

void SdlInput::mouseButton(const SDL_Event& event) {
    const bool motion = event.type == SDL_MOUSEMOTION;
    // Motion counts only during a press or a pinch drag; plain hovering posts nothing.
    if (motion && !mouseDown_ && !pinch_.dragging()) return;
    if (!motion && event.button.button != SDL_BUTTON_LEFT) return;
    // SDL also reports finger touches as mouse events under this id; a press made that way is
    // dropped here.
    if (!motion && event.button.which == SDL_TOUCH_MOUSEID) return;
    const Point p = toLogical_({static_cast<double>(motion ? event.motion.x : event.button.x),
                                static_cast<double>(motion ? event.motion.y : event.button.y)});
    const TouchPhase phase = motion                              ? TouchPhase::Moved
                             : event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began
                                                                 : TouchPhase::Ended;
    // Ctrl matters only at the press. If the stage takes one touch at a time, beginDrag refuses
    // and the press continues as an ordinary touch.
    if (phase == TouchPhase::Began && (SDL_GetModState() & KMOD_CTRL) != 0 && pinch_.beginDrag(p)) return;
    // A pinch drag lasts until the button is released, even if Ctrl is let go earlier.
    if (pinch_.dragging()) {
        phase == TouchPhase::Moved ? pinch_.dragTo(p) : pinch_.endDrag();
        return;
    }
    mouseDown_ = phase != TouchPhase::Ended;
    loop_.postTouch(phase, kMouseTouchId, p.x, p.y);
}

bool SdlInput::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    return !closed_;
}

void SdlInput::waitForEvent(int64_t maxMs) {
    // Passing no event leaves the arrived one in the queue for pump. The clamp keeps the cast
    // within int and turns a negative time into no wait; SDL would take -1 as waiting without
    // limit.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::clamp<int64_t>(maxMs, 0, INT_MAX)));
}

void SdlInput::handle(const SDL_Event& event) {
    if (filter_ && filter_(event)) return;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            mouseButton(event);
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            // A flipped wheel reports its steps with the opposite sign, so negating them gives the
            // same zoom direction either way.
            const int notches =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            const Point at{static_cast<double>(event.wheel.mouseX), static_cast<double>(event.wheel.mouseY)};
            pinch_.wheel(toLogical_(at), notches);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                // Holding the key makes SDL repeat the key-down; dropping repeats leaves one Down
                // per press.
                if (event.key.repeat) return;
                loop_.postKey({"back", event.type == SDL_KEYDOWN ? KeyPhase::Down : KeyPhase::Up});
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) loop_.postSystem(SystemEventType::Suspend);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) loop_.postSystem(SystemEventType::Resume);
            // What the window showed may be gone: draw it again.
            loop_.stage().root().markChanged();
            break;
        case SDL_APP_LOWMEMORY:
            loop_.postMemoryWarning();
            break;
        case SDL_QUIT:
            // Events still queued are handled before pump returns false.
            closed_ = true;
            loop_.postSystem(SystemEventType::Exit);
            break;
        default:
            break;
    }
}

}  // namespace platform
