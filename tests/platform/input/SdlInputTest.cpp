#include "platform/input/SdlInput.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "platform/display/Shapes.hpp"
#include "platform/loop/EventLoop.hpp"

namespace platform {
namespace {

// Touches as the stage sees them: the mouse at twice the logical size, so every point is halved.
struct SdlInputTest : ::testing::Test {
    ManualClock clock;
    EventLoop loop{clock, 960, 640};
    SdlInput input{loop, [](Point p) { return Point{p.x / 2, p.y / 2}; }};
    std::map<int, std::vector<TouchEvent>> touches;  // by finger

    SdlInputTest() {
        loop.stage().setMultitouch(true);
        auto pad = loop.stage().root().add(Shape::rect(-2000, -2000, 5000, 5000));
        pad->addTouchListener([this](const TouchEvent& e) {
            touches[e.id].push_back(e);
            return true;
        });
    }
    ~SdlInputTest() override { SDL_SetModState(KMOD_NONE); }

    void button(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        input.handle(e);
    }
    void motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        input.handle(e);
    }
    static double spread(const std::vector<TouchEvent>& one, const std::vector<TouchEvent>& two,
                         std::size_t i) {
        return std::hypot(two[i].x - one[i].x, two[i].y - one[i].y);
    }
};

TEST_F(SdlInputTest, AWheelNotchIsAWholePinchAboutThePointer) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1;
    e.wheel.mouseX = 600;
    e.wheel.mouseY = 400;
    input.handle(e);
    loop.advance(16);
    ASSERT_EQ(touches.size(), 2u);
    const auto& one = touches.begin()->second;
    const auto& two = touches.rbegin()->second;
    ASSERT_EQ(one.size(), 3u);
    ASSERT_EQ(two.size(), 3u);
    EXPECT_EQ(one.back().phase, TouchPhase::Cancelled) << "a pinch taps nothing";
    EXPECT_NEAR(spread(one, two, 1) / spread(one, two, 0), MousePinch::kWheelStep, 1e-9);
    // The pinch centre, where a zoom pivots: the first finger plus half the distance on each axis.
    EXPECT_NEAR(one[0].x + spread(one, two, 0) / 2, 300, 1e-9);
    EXPECT_NEAR(one[0].y + spread(one, two, 0) / 2, 200, 1e-9);

    touches.clear();
    loop.stage().setMultitouch(false);  // a screen that cannot pinch
    input.handle(e);
    loop.advance(16);
    EXPECT_TRUE(touches.empty());
}

TEST_F(SdlInputTest, ACtrlDragPinchesAndAPlainDragIsOneFinger) {
    SDL_SetModState(KMOD_LCTRL);
    button(SDL_MOUSEBUTTONDOWN, 600, 400);
    SDL_SetModState(KMOD_NONE);  // the pinch lasts until the button comes up
    motion(600, 300);
    button(SDL_MOUSEBUTTONUP, 600, 300);
    loop.advance(16);
    ASSERT_EQ(touches.size(), 2u);
    const auto& one = touches.begin()->second;
    const auto& two = touches.rbegin()->second;
    ASSERT_EQ(two.size(), 3u);
    EXPECT_NEAR(spread(one, two, 1) / spread(one, two, 0), 1.5, 1e-9)
        << "50 logical points up: half as wide again";

    touches.clear();
    loop.stage().setMultitouch(false);  // a screen that cannot pinch: Ctrl+drag is a plain drag
    SDL_SetModState(KMOD_LCTRL);
    button(SDL_MOUSEBUTTONDOWN, 100, 100);
    motion(120, 100);
    button(SDL_MOUSEBUTTONUP, 120, 100);
    loop.advance(16);
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches.begin()->second.size(), 3u);
}

}  // namespace
}  // namespace platform
