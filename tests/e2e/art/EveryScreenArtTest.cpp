// Every registered scene and every bound overlay, opened in turn over the town of a character the stand-in
// server has given a building of every kind: each image a screen asks for has art or a stand-in, and each
// button a player can tap shows its caption or sign. The art check (tools/art-painter/art-tour) runs this
// walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <vector>

#include "e2e/town/TownWorld.hpp"
#include "support/UnsignedButtons.hpp"

namespace {

// The walk asks only which images are found: its thousands of frames are not drawn a second time.
class EveryScreenArt : public towntest::TownWorld {
  protected:
    EveryScreenArt() : TownWorld(testsupport::EndToEnd::FrameCheck::Off) {}

    // The images asked for since the last call that have neither art nor a stand-in.
    std::set<std::string> newlyMissing() {
        std::set<std::string> found;
        for (const std::string& path : e2e.platform().images.missingResources())
            if (reported_.insert(path).second) found.insert(path);
        return found;
    }
    // Lets the screen's requests come back and its transitions end, then draws it: into every-screen/ of
    // $UI_SCREENSHOT_DIR when that is set (the art check's screenshots), else only for the record.
    void settle(const std::string& screen) {
        e2e.runUntil([&] { return !e2e.httpBusy(); });
        e2e.loop().advance(500);
        e2e.runUntil([&] { return !e2e.httpBusy(); });
        if (const char* dir = std::getenv("UI_SCREENSHOT_DIR")) {
            std::filesystem::create_directories(std::filesystem::path(dir) / "every-screen");
            e2e.screenshot({}, "every-screen/" + screen + ".png");
        } else {
            e2e.draw();
        }
    }
    void expectNoneMissing(const std::string& screen) {
        const std::set<std::string> missing = newlyMissing();
        std::ostringstream list;
        for (const std::string& path : missing) list << "\n  " << path;
        EXPECT_TRUE(missing.empty()) << screen << " asked for images without art or stand-in:" << list.str();
        EXPECT_EQ(testsupport::buttonsWithoutASign(e2e.loop().stage().root()), std::vector<std::string>{})
            << screen << " shows buttons with neither a caption nor a sign";
    }

  private:
    std::set<std::string> reported_;
};

TEST_F(EveryScreenArt, EverySceneAndOverlayFindsArtForEachImage) {
    // A building of every kind the town shows, so the building screens have what they read.
    int site = 1;
    for (const int type :
         {2, 11, 12, 13, 14, 15, 16, 17, 51, 71, 72, 73, 74, 75, 101, 102, 201, 202, 203, 221})
        build(site++, type, 2);
    enterTown();
    settle("town");
    expectNoneMissing("ui.Town");

    // The overlays over the town.
    for (const libs::utils::OverlayOpenerInfo* opener : client.myLink.overlayOpeners()) {
        if (!opener->isBound()) continue;
        SCOPED_TRACE(opener->name());
        opener->openWithDefaults();
        settle(opener->name());
        expectNoneMissing(opener->name());
    }
    // The game's screens, then the way in (which leaves the character's session behind).
    platform::SceneManager& scenes = e2e.loop().scenes();
    std::vector<std::string> names = scenes.registeredNames();
    std::stable_partition(names.begin(), names.end(), [](const std::string& name) {
        return name.starts_with("ui.popup.") || name == "ui.Town" || name == "ui.Region" ||
               name == "ui.World";
    });
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(scenes.gotoScene(name));
        settle(name);
        expectNoneMissing(name);
    }
}

}  // namespace
