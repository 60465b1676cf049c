/*
 * Gives the native UI tests a loop on a manual clock, a recording renderer and the UI under test,
 * with helpers that tap and draw. The UI is built from the loop and the fonts, so it has to stay
 * declared after them.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/loop/EventLoop.hpp"
#include "platform/native/DesktopNativeUi.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/RecordingRenderer.hpp"

namespace platform::testing {

class NativeUiFixture : public ::testing::Test {
  protected:
    NativeUiFixture() { loop.setRenderer(&renderer); }

    void tap(double x, double y) {
        loop.postTouch(TouchPhase::Began, 1, x, y);
        loop.postTouch(TouchPhase::Ended, 1, x, y);
        loop.runFrame();
    }
    void tapCentreOf(const Rect& box) { tap(box.x + box.width / 2, box.y + box.height / 2); }
    const RecordingRenderer& drawn() {
        loop.draw();
        return renderer;
    }

    ManualClock clock;
    EventLoop loop{clock, 960, 640};
    FontLibrary fonts;
    RecordingRenderer renderer;
    DesktopNativeUi ui{loop, fonts};
};

}  // namespace platform::testing
