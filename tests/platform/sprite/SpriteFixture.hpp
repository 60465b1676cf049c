#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/display/Group.hpp"
#include "platform/render/ImageLibrary.hpp"
#include "platform/render/RecordingRenderer.hpp"
#include "platform/sprite/SheetCache.hpp"
#include "platform/sprite/TestSheetModule.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/FrameListeners.hpp"

namespace platform::test {

// A sheet cache on a manual clock whose frames run every millisecond, with the module "m1" (an attack of
// 22 frames and a hit animation of 15, both at 30 frames a second with a time scale of 500) whose image is
// missing.
struct SpriteFixture : ::testing::Test {
    ManualClock clock;
    FrameListeners frames;
    ImageLibrary images{{"/nonexistent/sprite-tests", "", ""}};
    SheetCache cache{images, clock, frames};
    std::shared_ptr<TestSheetModule> module = std::make_shared<TestSheetModule>(
        "m1.png", std::vector<TestAnimation>{{.name = "1_atk_5"}, {.name = "1_atkd_5", .frameCount = 15}});

    SpriteFixture() { cache.registerModule("m1", module); }

    void step(int64_t ms) {
        for (int64_t i = 0; i < ms; ++i) {
            clock.advance(1);
            frames.run(clock.nowMs());
        }
    }

    std::vector<DrawRecord> draw(const std::shared_ptr<DisplayObject>& object) {
        auto root = Group::create();
        root->insert(object);
        RecordingRenderer renderer;
        renderer.beginFrame();
        root->draw(renderer, {root->localTransform(), 1});
        return renderer.records();
    }
};

}  // namespace platform::test
