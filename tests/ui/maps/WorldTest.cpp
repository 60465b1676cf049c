// The world map: its two modes, what an area tap opens, the offer of the regions open to expansion with the
// expansion dialog, and the blink of the region under expansion.
#include <gtest/gtest.h>

#include "ui/World.hpp"
#include "ui/control/DialogHooks.hpp"
#include "ui/maps/MapsFixture.hpp"

namespace {

using mapstest::json;

// The tints tell an area's state: white leaves the picture as it is, green marks an owned region
// or a green blink, red the region under expansion.
const platform::Color kWhite = platform::Color::rgb255(255, 255, 255);
const platform::Color kGreen = platform::Color::rgb255(200, 255, 200);
const platform::Color kRed = platform::Color::rgb255(255, 150, 150);

// An id is also the region's bit in the record's set of owned regions, so Asia Minor and Palestine
// together are 8 + 16 = 24.
constexpr int kGreece = 0, kAsiaMinor = 3, kPalestine = 4;

struct WorldTest : mapstest::MapsFixture {
    // regions is the bit set of owned regions, and 255 means that no expansion is under way. The
    // record is stored before the map opens, since the map takes its tints, taps and blink from it
    // on entry.
    ui::World& enter(int64_t regions, int underExpansion = 255) {
        json record = user(regions);
        record["ExpRegionId"] = underExpansion;
        store(record);
        go(&libs::utils::MyLink::goWorldFade, 500);
        ui::World* world = ui::World::live(loop.scenes());
        EXPECT_NE(world, nullptr);
        return *world;
    }
    // A tap at the first hit circle of a region, on the screen.
    void tapRegion(int regionId) {
        const auto circle = libs::enum_::WorldTapArea::getTapArea(regionId)[0];
        // The map is wider than the 960 of the screen and stands centred, so half of the surplus
        // is cut off on the left and has to come off x. The height needs no shift.
        tap({circle.x - (ui::World::kMapWidth - 960) / 2, static_cast<double>(circle.y)});
    }
    // Ids come out in ascending order, so tests can compare the result with a plain list.
    std::vector<int> tappable(const ui::World& world) {
        std::vector<int> ids;
        for (int id = 0; id < libs::enum_::WorldTapArea::kRegionCount; ++id)
            if (world.area(id)->answersTaps()) ids.push_back(id);
        return ids;
    }
};

TEST_F(WorldTest, ANewMapShowsTheOwnedRegionsAndTheModeButtonSwitches) {
    ui::World& world = enter((1 << kAsiaMinor) | (1 << kPalestine));
    EXPECT_EQ(client.currentMap, 3);
    EXPECT_EQ(hud.menuSets, (std::vector<int>{-3}));
    EXPECT_EQ(tappable(world), (std::vector<int>{kAsiaMinor, kPalestine}));
    EXPECT_EQ(world.area(kAsiaMinor)->mapImg().tint(), kGreen);
    EXPECT_EQ(world.area(kGreece)->mapImg().tint(), kWhite);
    EXPECT_EQ(world.modeButton()->getLabel(), "Region info");
    EXPECT_EQ(world.area(kGreece)->rfImg()->alpha(), 0);

    // The button switches between the modes. In the territory mode only the owned regions are
    // green and take taps; in the region information mode all 17 take taps, the tints go white and
    // the rfImg pictures appear.
    tapCentre(*world.modeButton());
    loop.advance(250);
    EXPECT_TRUE(world.regionInfoMode());
    EXPECT_EQ(tappable(world).size(), 17u);
    EXPECT_EQ(world.area(kAsiaMinor)->mapImg().tint(), kWhite);
    EXPECT_EQ(world.area(kGreece)->rfImg()->alpha(), 1);
    EXPECT_EQ(world.modeButton()->getLabel(), "Territory");
    EXPECT_TRUE(world.modeButton()->isActivity());

    // Unlike the button, fn102 and fn103 each lead to a fixed mode. A second fn102 therefore
    // changes nothing.
    world.fn102();
    EXPECT_FALSE(world.regionInfoMode());
    world.fn102();
    EXPECT_FALSE(world.regionInfoMode());
    world.fn103();
    EXPECT_TRUE(world.regionInfoMode());
}

TEST_F(WorldTest, AnOwnedRegionOpensItsInformationAndTheRegionUnderExpansionItsChain) {
    ui::World& world = enter(1 << kAsiaMinor, kGreece);
    tapRegion(kAsiaMinor);
    loop.advance(250);
    EXPECT_EQ(current(), "ui.popup.FeudatoryInfo");
    EXPECT_EQ(client.var.selectedWorld().selMapId, kAsiaMinor);
    // Back to the map first, as the information screen has taken its place.
    go(&libs::utils::MyLink::goWorld, 250);
    tapRegion(kGreece);  // blinking red, so it answers taps
    loop.advance(250);
    EXPECT_EQ(current(), "ui.popup.Expansion");
    (void)world;
}

TEST_F(WorldTest, OneExpandableRegionOpensItsDialogWithTheCapAndConfirmExpandsIt) {
    ui::World& world = enter((1 << kAsiaMinor) | (1 << kPalestine));
    // With two regions owned, only Greece is on offer, and its dialog opens without a tap. While
    // the offer stands, the owned regions take no taps.
    world.showExpandable(true);
    ASSERT_EQ(hud.dialogs.size(), 1u);
    EXPECT_EQ(hud.dialogs[0].text, "Greece Expand into this region? Your town level cap becomes 15.");
    EXPECT_EQ(hud.dialogs[0].captions, (std::vector<std::string>{"OK", "Cancel"}));
    EXPECT_EQ(tappable(world), (std::vector<int>{kGreece}));
    // Buttons count from 1 in the order of the captions: 1 is OK, 2 is Cancel.
    hud.press(1);
    EXPECT_EQ(bodies().back(), "c=Expand,0");
    json expanded = user((1 << kAsiaMinor) | (1 << kPalestine));
    // The server confirms by sending the whole record with the new ExpRegionId. The client stores
    // it and then opens the expansion screen.
    expanded["ExpRegionId"] = kGreece;
    answer("Expand", {{"ECode", 0}, {"User", expanded}});
    loop.advance(250);
    EXPECT_EQ(client.masterData.User["ExpRegionId"], kGreece);
    EXPECT_EQ(current(), "ui.popup.Expansion");
}

TEST_F(WorldTest, AnExpansionAnsweredAfterThePlayerLeftTheMapKeepsItsRecordAndMovesNobody) {
    ui::World& world = enter((1 << kAsiaMinor) | (1 << kPalestine));
    world.showExpandable(true);
    hud.press(1);
    // The player leaves between the request and its reply. The record must still be stored, or the
    // client would not know of the running expansion; only the change of screen is dropped.
    go(&libs::utils::MyLink::goRegionFade, 500);
    ASSERT_EQ(current(), "ui.Region");
    json expanded = user((1 << kAsiaMinor) | (1 << kPalestine));
    expanded["ExpRegionId"] = kGreece;
    answer("Expand", {{"ECode", 0}, {"User", expanded}});
    loop.advance(250);
    EXPECT_EQ(client.masterData.User["ExpRegionId"], kGreece);
    EXPECT_EQ(current(), "ui.Region") << "the player stays where it went";
}

TEST_F(WorldTest, ARefusedExpansionShowsItsTextAndOpensNothing) {
    ui::World& world = enter((1 << kAsiaMinor) | (1 << kPalestine));
    world.showExpandable(true);
    hud.press(1);
    answer("Expand", {{"ECode", -7055}});
    loop.advance(250);
    EXPECT_EQ(hud.alerts, (std::vector<std::string>{"Not enough resources."}));
    // Still 255, so a refusal leaves no expansion behind in the record.
    EXPECT_EQ(client.masterData.User["ExpRegionId"], 255);
    EXPECT_EQ(current(), "ui.World");
}

TEST_F(WorldTest, WithTwoRegionsOfferedTheDialogAndTheExpansionNameTheSameRegion) {
    // Owning Asia Minor alone puts both Greece and Palestine on offer. The dialog opens for the
    // first of them, and the request must carry the region named in the dialog that was confirmed
    // last.
    ui::World& world = enter(1 << kAsiaMinor);
    world.showExpandable(true);
    ASSERT_EQ(hud.dialogs.size(), 1u);
    // rfind with position 0 looks only at the start of the text, so a result of 0 means that the
    // text begins with the name.
    EXPECT_EQ(hud.dialogs[0].text.rfind("Greece ", 0), 0u);
    EXPECT_EQ(tappable(world), (std::vector<int>{kGreece, kPalestine}));
    hud.press(2);  // cancel: the other region can still be picked
    tapRegion(kPalestine);
    ASSERT_EQ(hud.dialogs.size(), 2u);
    EXPECT_EQ(hud.dialogs[1].text.rfind("Palestine ", 0), 0u);
    hud.press(1);
    EXPECT_EQ(bodies().back(), "c=Expand,4");
}

TEST_F(WorldTest, TheTutorialPressesTheConfirmOfTheDialogOnTheScreen) {
    // Puts real dialogs in place of the recorded ones, so the tutorial's hook has a confirm button
    // to press. It has to come before the offer opens its dialog.
    ui::control::installDialogHooks(client.hooks, client.alert);
    ui::World& world = enter((1 << kAsiaMinor) | (1 << kPalestine));
    world.showExpandable(true);
    loop.advance(250);
    ASSERT_TRUE(client.hooks.tutorial.ExpansionSlot);
    client.hooks.tutorial.ExpansionSlot();
    EXPECT_EQ(bodies().back(), "c=Expand,0");
    loop.advance(250);
    client.hooks.tutorial.ExpansionSlot();  // the dialog is gone: nothing more
    EXPECT_EQ(postsOf("Expand"), 1u);
}

TEST_F(WorldTest, WithoutAnExpandableRegionNoAreaAnswersUntilTheModeButton) {
    // Bits 0 to 4 are set, and with those regions owned nothing is left to offer. Even the owned
    // areas stay silent until the mode button leads to the region information.
    ui::World& world = enter(0b11111);
    world.showExpandable(true);
    EXPECT_TRUE(hud.dialogs.empty());
    EXPECT_TRUE(tappable(world).empty());
    tapCentre(*world.modeButton());
    EXPECT_EQ(tappable(world).size(), 17u);
}

TEST_F(WorldTest, CancellingTheOnlyOfferWithdrawsItAndLeavesTheAreasWithoutTaps) {
    ui::World& world = enter((1 << kAsiaMinor) | (1 << kPalestine));
    world.showExpandable(true);
    hud.press(2);
    // With two offers a cancel keeps the other one open to taps. Here none remains, so the list
    // closes and Greece loses its tint.
    EXPECT_FALSE(world.expandableList());
    EXPECT_EQ(world.area(kGreece)->mapImg().tint(), kWhite);
    EXPECT_TRUE(tappable(world).empty());
}

TEST_F(WorldTest, TheRegionUnderExpansionBlinksRedForFourSecondsOnEveryEntry) {
    ui::World& world = enter(1 << kAsiaMinor, kGreece);
    ui::WorldArea& greece = *world.area(kGreece);
    // Entered 500 ms ago: the first fade to 0 has just ended.
    EXPECT_TRUE(world.blinking());
    EXPECT_TRUE(greece.answersTaps());
    EXPECT_EQ(greece.mapImg().tint(), kRed);
    EXPECT_NEAR(greece.alpha(), 0, 0.05);
    loop.advance(500);
    EXPECT_NEAR(greece.alpha(), 1, 0.05);
    go(&libs::utils::MyLink::goBuff, 250);
    go(&libs::utils::MyLink::goWorld, 250);  // again, while it blinks: the blink goes on
    // Brings the blink to 500 + 500 + 500 + 2400 = 3900 ms, just short of its four seconds. Had
    // the second entry started it afresh, it would still be running at the 4150 ms checked below.
    loop.advance(2400);
    EXPECT_TRUE(world.blinking());
    loop.advance(250);  // each fade may end a frame late
    EXPECT_FALSE(world.blinking());
    // The blink ends fully visible and still red, because the expansion itself goes on.
    EXPECT_EQ(greece.alpha(), 1);
    EXPECT_EQ(greece.mapImg().tint(), kRed);
}

TEST_F(WorldTest, AGreenBlinkLetsAnyRegionAnswer) {
    ui::World& world = enter(1 << kAsiaMinor);
    // false asks for green instead of red. Greece is neither owned nor under expansion here, so
    // its answer to taps comes from the blink alone.
    world.bling(kGreece, false);
    EXPECT_EQ(world.area(kGreece)->mapImg().tint(), kGreen);
    EXPECT_TRUE(world.area(kGreece)->answersTaps());
    world.bling(99, false);  // no such region: nothing
}

}  // namespace
