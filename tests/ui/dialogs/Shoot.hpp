#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/display/Group.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/RecordingRenderer.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/SdlRenderer.hpp"

namespace dialogtest {

// What a picture shows: the draws of its frame, recorded.
struct Picture {
    std::vector<platform::DrawRecord> records;

    // A text drawn that holds `part`.
    bool showsText(std::string_view part) const {
        return std::ranges::any_of(records, [&](const platform::DrawRecord& r) {
            return r.kind == platform::DrawRecord::Kind::Text && r.text().find(part) != std::string::npos;
        });
    }
    // An image drawn from a file whose path ends in `fileEnd`.
    bool showsImage(std::string_view fileEnd) const {
        return std::ranges::any_of(records, [&](const platform::DrawRecord& r) {
            return r.kind == platform::DrawRecord::Kind::Image && r.path.ends_with(fileEnd);
        });
    }
};

// Draws the stage into a headless surface and writes it to screenshots/<folder>/ in the test's working
// directory, to be looked at; gives what the picture shows.
inline Picture shootInto(platform::FontLibrary& fonts, const platform::Group& root, const std::string& folder,
                         const std::string& file) {
    auto renderer = platform::SdlRenderer::headless(fonts, {960, 640});
    EXPECT_NE(renderer, nullptr);
    if (!renderer) return {};
    renderer->beginFrame();
    root.draw(*renderer, {root.localTransform(), 1});
    renderer->endFrame();
    EXPECT_TRUE(platform::saveScreenshot(*renderer, std::filesystem::path("screenshots") / folder / file));
    platform::RecordingRenderer recording;
    recording.beginFrame();
    root.draw(recording, {root.localTransform(), 1});
    recording.endFrame();
    return {recording.records()};
}

// Every one of the texts is drawn in the picture.
inline void expectShows(const Picture& picture, std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) EXPECT_TRUE(picture.showsText(text)) << text;
}

inline Picture shoot(platform::FontLibrary& fonts, const platform::Group& root, const std::string& file) {
    return shootInto(fonts, root, "dialogs", file);
}

}  // namespace dialogtest
