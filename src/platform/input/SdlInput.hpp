#pragma once

#include <cstdint>
#include <functional>

#include "platform/display/Geometry.hpp"
#include "platform/input/MousePinch.hpp"

union SDL_Event;

namespace platform {

class EventLoop;

// Turns SDL events into the loop's input: the left mouse button is one finger, the wheel and a drag with Ctrl
// held are a two-finger pinch about the pointer, Escape and the Android back key are the "back" key, closing
// the window is the exit event.
class SdlInput {
  public:
    using ToLogical = std::function<Point(Point windowPixel)>;

    SdlInput(EventLoop& loop, ToLogical toLogical)
        : loop_(loop), toLogical_(std::move(toLogical)), pinch_(loop) {}
    // Sees every event first; an event it returns true for goes no further (typed text for a focused field).
    void setEventFilter(std::function<bool(const SDL_Event&)> filter) { filter_ = std::move(filter); }
    // Polls every pending SDL event; false once the window was closed.
    bool pump();
    // Sleeps until the window system has an event (left queued for the next pump) or the time is up.
    static void waitForEvent(int64_t maxMs);
    void handle(const SDL_Event& event);

  private:
    void mouseButton(const SDL_Event& event);

    EventLoop& loop_;
    ToLogical toLogical_;
    MousePinch pinch_;
    std::function<bool(const SDL_Event&)> filter_;
    bool mouseDown_ = false;
    bool closed_ = false;
};

}  // namespace platform
