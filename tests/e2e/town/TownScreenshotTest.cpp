// The town of a stand-in character with the HUD over it, and its building list, drawn headless into PNGs
// (into $UI_SCREENSHOT_DIR when set, to be looked at).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "cls/utils/MyLabel.hpp"
#include "e2e/town/TownWorld.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "support/TempDir.hpp"
#include "ui/control/CommUIHost.hpp"
#include "ui/popup/BuildingList.hpp"
#include "ui/popup/Exchange.hpp"

namespace {

using towntest::TownWorld;

// Each test enters the town through the TownWorld fixture, acts by taps or links, then calls
// shoot(), which puts a real SDL renderer into the loop for one draw. Checks on what was drawn
// read the fixture's recording renderer instead, so they need a draw of their own after shoot().
// Checks on layout compare the bounds of display objects. No pixel of a PNG is compared: the
// picture has to exist and have a size.
struct TownScreenshot : TownWorld {
    // Draws the stage headless into a PNG named `name`.
    void shoot(const std::string& name) {
        testsupport::TempDir dir;
        auto renderer = platform::SdlRenderer::headless(e2e.platform().fonts, {960, 640});
        // ASSERT macros need a void function, and a failing one leaves shoot() alone: the calling
        // test runs on.
        ASSERT_NE(renderer, nullptr);
        e2e.loop().setRenderer(renderer.get());
        e2e.draw();
        const char* outDir = std::getenv("UI_SCREENSHOT_DIR");
        const std::filesystem::path file = (outDir ? std::filesystem::path(outDir) : dir.path()) / name;
        ASSERT_TRUE(platform::saveScreenshot(*renderer, file));
        // A non-empty file is all that is asked here; how it looks is left to the eye.
        EXPECT_GT(std::filesystem::file_size(file), 0u);
        // Later draws, and the checks that read e2e.renderer().records(), need the fixture's own
        // renderer in the loop.
        e2e.loop().setRenderer(&e2e.renderer());
    }
};

// Searches depth first in child order and returns the first label whose text is equal as a whole,
// or null when there is none. The tree keeps ownership of the label.
const cls::utils::Label* labelWithText(const platform::Group& group, const std::string& text) {
    for (const auto& child : group.children()) {
        if (const auto* label = dynamic_cast<const cls::utils::Label*>(child.get());
            label && label->text() == text)
            return label;
        if (const auto* inner = dynamic_cast<const platform::Group*>(child.get()))
            if (const auto* found = labelWithText(*inner, text)) return found;
    }
    return nullptr;
}

TEST_F(TownScreenshot, TheTownWithItsHudRendersHeadless) {
    // This local hides the fixture's member of the same name, the hook recorder.
    ui::control::CommUIHost hud(client);
    hud.showFrame();
    // The index into Buildings is the site id. The record is changed before enterTown(), so the
    // client already holds these buildings when the town opens.
    onServer([](nlohmann::json& user) {
        user["Lv"] = 2;
        user["Buildings"][1] = {{"Type", 101}, {"MainLv", 2}, {"Img", 1}};
        user["Buildings"][2] = {{"Type", 51}, {"MainLv", 1}, {"Img", 1}};
        user["Buildings"][5] = {{"Type", 16}, {"MainLv", 1}, {"Img", 1}};
        user["Buildings"][16] = {{"Type", 2}, {"MainLv", 1}, {"Img", 1}};
        user["Buildings"][17] = {{"Type", 201}, {"MainLv", 1}, {"Img", 1}};
    });
    ui::Town& town = enterTown();
    e2e.loop().advance(1000);  // the menu's first set slides in
    tapOn(town.map()->site(1)->hitArea);
    e2e.loop().advance(1000);
    // Makes sure the tap on site 1 brought up its icons, so that the picture has them in it.
    ASSERT_FALSE(town.cooltime()->cooltimeIcones().empty());

    shoot("town_with_hud.png");

    // What the picture shows: the town ground, the buildings of the record, and the HUD's resource bar.
    e2e.draw();
    // Compares the end of the recorded path, so the directory does not matter. The leading slash
    // in "/b51_lv1.png" makes the whole file name count.
    const auto drawn = [&](std::string_view fileName) {
        return std::ranges::any_of(e2e.renderer().records(), [&](const platform::DrawRecord& r) {
            return r.kind == platform::DrawRecord::Kind::Image && r.path.ends_with(fileName);
        });
    };
    // Site 1 has MainLv 2 and Img 1, and b101_lv1.png is expected for it, so the number in the
    // name does not follow MainLv.
    for (const char* art :
         {"_bg_lv1.jpg", "/b101_lv1.png", "/b51_lv1.png", "/b16_lv1.png", "ingame_gage_bg.png"})
        EXPECT_TRUE(drawn(art)) << art;
}

TEST_F(TownScreenshot, TheBuildingListRendersHeadless) {
    build(1, 101);
    ui::Town& town = enterTown();
    tapOn(town.map()->site(2)->hitArea);
    auto& list = *dynamic_cast<ui::popup::BuildingList*>(
        e2e.loop().scenes().scene(ui::popup::BuildingList::kSceneName));
    ASSERT_TRUE(e2e.runUntil([&] { return !list.rows().empty(); }));
    // Rows being filled and the list being the current scene are two separate conditions, and the
    // picture needs both.
    ASSERT_TRUE(e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == list.kSceneName; }));
    e2e.loop().advance(250);  // faded in
    shoot("town_building_list.png");
}

TEST_F(TownScreenshot, TheExchangeAndTheBuildingListKeepTheirContentsInsideTheirFrames) {
    onServer([](nlohmann::json& user) { user["Buildings"][1] = {{"Type", 16}, {"MainLv", 1}, {"Img", 1}}; });
    ui::Town& town = enterTown();

    enter(ui::popup::Exchange::kSceneName, [&] { client.myLink.goExchange(); });
    shoot("exchange.png");
    {
        auto& exchange =
            *dynamic_cast<ui::popup::Exchange*>(e2e.loop().scenes().scene(ui::popup::Exchange::kSceneName));
        const platform::Rect frame = exchange.content()->contentBounds();
        const platform::Rect explanation =
            labelWithText(*exchange.content(), client.text.getName("UI", "EXCHANGE_DESC"))->contentBounds();
        EXPECT_GE(explanation.x, frame.x);
        EXPECT_LE(explanation.right(), frame.right());
        // The centres may differ by 1 at most: a frame at 100 with width 400 has its centre at
        // 300, so the text's must lie in 299 to 301.
        EXPECT_NEAR(explanation.x + explanation.width / 2, frame.x + frame.width / 2, 1);
        EXPECT_LE(explanation.bottom(), exchange.confirmButton()->contentBounds().y)
            << "clear of the OK button";
    }
    // The next tap is on a building site, so the town has to be the current scene again.
    enter(ui::Town::kSceneName, [&] { client.myLink.goTownFade(); });

    tapOn(town.map()->site(2)->hitArea);
    auto& list = *dynamic_cast<ui::popup::BuildingList*>(
        e2e.loop().scenes().scene(ui::popup::BuildingList::kSceneName));
    ASSERT_TRUE(e2e.runUntil([&] { return !list.rows().empty(); }));
    e2e.loop().advance(300);
    // Dragged half a row up, the first row shows only below the place it started from.
    const platform::Rect firstRow = list.rows()[0].group->contentBounds();
    const platform::Point from = testsupport::tapPoint(list.rows()[1].group).value();
    e2e.loop().postTouch(platform::TouchPhase::Began, 1, from.x, from.y);
    e2e.loop().postTouch(platform::TouchPhase::Moved, 1, from.x, from.y - 20);
    e2e.loop().postTouch(platform::TouchPhase::Moved, 1, from.x, from.y - 70);
    // One short step lets the posted touches take effect before the bounds are read.
    e2e.loop().advance(16);
    ASSERT_LT(list.rows()[0].group->contentBounds().y, firstRow.y);
    // The row's grandparent carries the mask. Its top edge, mapped to the stage, must equal the y
    // the first row had before the drag, so what has moved above that is cut off.
    const auto* view = list.rows()[0].group->parent()->parent();
    ASSERT_TRUE(view->mask());
    EXPECT_NEAR(view->stageTransform().mapBounds(view->mask()->localRect()).y, firstRow.y, 1e-6);
    shoot("building_list.png");
    // The finger is lifted after the picture, so the list is caught in mid-drag.
    e2e.loop().postTouch(platform::TouchPhase::Ended, 1, from.x, from.y - 70);
    e2e.loop().advance(16);
}

}  // namespace
