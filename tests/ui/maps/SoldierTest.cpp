// The war menu: a tap on the selected row acts on it, on another row only selects it; the training and
// soldier wars lead to the region map, the arena and expansion wars nowhere; the close returns to the map
// the player came from.
#include <gtest/gtest.h>

#include "ui/maps/MapsFixture.hpp"
#include "ui/popup/Soldier.hpp"

namespace {

using ui::popup::Soldier;

struct SoldierTest : mapstest::MapsFixture {
    Soldier* menu = nullptr;

    SoldierTest() {
        store(user());
        loop.scenes().registerScene(Soldier::kSceneName,
                                    [this] { return std::make_unique<Soldier>(client); });
    }
    void open() {
        go(&libs::utils::MyLink::goSoldier, 250);
        menu = dynamic_cast<Soldier*>(loop.scenes().scene(Soldier::kSceneName));
        ASSERT_NE(menu, nullptr);
    }
    void tapRow(std::size_t row) {
        tapCentre(*menu->rows()[row]->child(0));
        loop.advance(250);
    }
};

TEST_F(SoldierTest, OneTapOnTheFirstRowOfANewMenuGoesToTheRegionMap) {
    client.currentMap = 1;
    open();
    EXPECT_EQ(menu->rows().size(), 4u);
    EXPECT_DOUBLE_EQ(menu->selectionFrame()->y(), menu->rows()[0]->y());
    tapRow(0);
    EXPECT_EQ(client.currentMap, 2);
    EXPECT_EQ(current(), "ui.Region");
}

TEST_F(SoldierTest, TheUnavailableWarsOnlyTakeTheSelection) {
    for (const std::size_t row : {2u, 3u}) {
        client.currentMap = 3;
        open();
        tapRow(row);
        tapRow(row);
        EXPECT_EQ(menu->selected(), row);
        EXPECT_DOUBLE_EQ(menu->selectionFrame()->y(), menu->rows()[row]->y());
        EXPECT_EQ(current(), Soldier::kSceneName);
        EXPECT_EQ(client.currentMap, 3);
    }
}

TEST_F(SoldierTest, TheSecondRowTakesTwoTapsAndTheSelectionOutlivesALeave) {
    client.currentMap = 3;
    open();
    tapRow(1);
    EXPECT_EQ(current(), Soldier::kSceneName);
    menu->close();
    loop.advance(250);
    EXPECT_EQ(current(), "ui.World");
    open();
    EXPECT_EQ(menu->selected(), 1u);
    tapRow(1);
    EXPECT_EQ(current(), "ui.Region");
}

}  // namespace
