#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/display/Group.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/SdlRenderer.hpp"

namespace dialogtest {

// Draws the stage into a headless surface and writes it to screenshots/<folder>/ in the test's working
// directory, to be looked at.
inline void shootInto(platform::FontLibrary& fonts, const platform::Group& root, const std::string& folder,
                      const std::string& file) {
    auto renderer = platform::SdlRenderer::headless(fonts, {960, 640});
    ASSERT_NE(renderer, nullptr);
    renderer->beginFrame();
    root.draw(*renderer, {root.localTransform(), 1});
    renderer->endFrame();
    EXPECT_TRUE(platform::saveScreenshot(*renderer, std::filesystem::path("screenshots") / folder / file));
}

inline void shoot(platform::FontLibrary& fonts, const platform::Group& root, const std::string& file) {
    shootInto(fonts, root, "dialogs", file);
}

}  // namespace dialogtest
