/*
 * Gives sheet tests a complete runtime over the shipped resources, with time that moves when
 * step() is called. Factories come from open() or the library, both working on the same cache, and
 * draw() returns what an object would put on screen.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Group.hpp"
#include "platform/render/ImageLibrary.hpp"
#include "platform/render/RecordingRenderer.hpp"
#include "platform/sprite/SheetCache.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/FrameListeners.hpp"
#include "sheets/SheetLibrary.hpp"

namespace sheets::test {

// The client's sheets as shipped, in a sheet cache on a manual clock whose frames run every millisecond.
struct SheetRuntime {
    // Declared in order of use: the cache takes the images, clock and frames, and the library
    // takes the cache.
    platform::ManualClock clock;
    platform::FrameListeners frames;
    platform::ImageLibrary images{{CLIENT_SOURCE_DIR, "", ""}};
    platform::SheetCache cache{images, clock, frames};
    SheetLibrary library{cache};

    // Runs the frame listeners once per millisecond, so step(100) gives 100 frames instead of one
    // long jump.
    void step(int64_t ms) {
        for (int64_t i = 0; i < ms; ++i) {
            clock.advance(1);
            frames.run(clock.nowMs());
        }
    }

    static std::vector<platform::DrawRecord> draw(const std::shared_ptr<platform::DisplayObject>& object) {
        auto root = platform::Group::create();
        root->insert(object);
        platform::RecordingRenderer renderer;
        renderer.beginFrame();
        root->draw(renderer, {root->localTransform(), 1});
        return renderer.records();
    }
};

struct SheetFixture : ::testing::Test, SheetRuntime {
    std::shared_ptr<platform::SpriteFactory> open(const std::string& name) {
        auto factory = cache.open(name);
        // Records the failure but still returns null, so callers must test the factory before
        // using it.
        EXPECT_NE(factory, nullptr) << name;
        return factory;
    }
};

inline std::string unitModule(int unitType) {
    return SheetLibrary::unitSheetName(unitType);
}

}  // namespace sheets::test
