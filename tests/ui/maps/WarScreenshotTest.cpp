// Pictures of the war screens to be looked at (scripts/war-screens writes them to screenshots/war/): the war
// menu, the region's hostile forces list with a beaten force, and the reconnaissance chooser.
#include <gtest/gtest.h>

#include "platform/display/Shapes.hpp"
#include "ui/dialogs/Shoot.hpp"
#include "ui/maps/MapsFixture.hpp"
#include "ui/popup/ReconSelect.hpp"
#include "ui/popup/Soldier.hpp"

namespace {

using mapstest::json;

// Each picture is taken from the whole stage, with a plain ground that the constructor inserts
// before any scene opens. The tests check a few texts in the picture; the look itself is left to
// the eye.
struct WarScreenshot : mapstest::MapsFixture {
    WarScreenshot() {
        auto ground = platform::Shape::rect(0, 0, 960, 640);
        ground->setFillColor(platform::Color::rgb255(70, 60, 50));
        loop.stage().root().insert(ground);
        store(user());
    }
    dialogtest::Picture shoot(const std::string& file) {
        return dialogtest::shootInto(t.platform().fonts, loop.stage().root(), "war", file);
    }
};

TEST_F(WarScreenshot, TheWarMenu) {
    loop.scenes().registerScene(ui::popup::Soldier::kSceneName,
                                [this] { return std::make_unique<ui::popup::Soldier>(client); });
    // The 300 ms let the menu finish opening before the picture is taken.
    go(&libs::utils::MyLink::goSoldier, 300);
    dialogtest::expectShows(shoot("war-menu.png"),
                            {"Training war", "Conquest war", "Arena", "Expansion war"});
}

TEST_F(WarScreenshot, TheHostileForcesList) {
    // The region has to be chosen before the list opens, because the list asks the server for that
    // region's points.
    client.var.selectedRegion().selMapId = 3;
    go(&libs::utils::MyLink::goRegionHostileForcesFade, 300);
    // State 255 makes the first force the beaten one; the other two are still open.
    answer("GetRegionMap", {{"ECode", 0},
                            {"MapPoints",
                             {{{"PType", 1000}, {"Id", 1}, {"State", 255}},
                              {{"PType", 1000}, {"Id", 2}, {"State", 0}},
                              {{"PType", 1001}, {"Id", 3}, {"State", 0}}}}});
    // Gives the rows built from the reply some frames before the shot.
    loop.advance(100);
    dialogtest::expectShows(shoot("hostile-forces.png"), {"Bandit Chief", "Rebel Captain"});
}

TEST_F(WarScreenshot, TheReconChooser) {
    client.myLink.goReconSelect();
    loop.advance(300);
    // The chooser's texts are expected in Korean, unlike those of the other two screens.
    dialogtest::expectShows(shoot("recon-select.png"), {"정찰", "일부정찰", "전체정찰"});
}

}  // namespace
