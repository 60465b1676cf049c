// Pictures of the gem screens to be looked at (scripts/gem-screens writes them to screenshots/gems/): the
// gem purchase with its T store confirmation, the order refill, the item shop and the VIP screen.
#include <gtest/gtest.h>

#include "platform/display/Shapes.hpp"
#include "ui/dialogs/Shoot.hpp"
#include "ui/gems/GemsFixture.hpp"
#include "ui/popup/Charge.hpp"
#include "ui/popup/RefillCharge.hpp"

namespace {

// Each test brings one gem screen into a known state on the manual clock, shoots the whole stage
// into a picture and checks that the listed texts are drawn. The usual path is to set the user
// record, open the screen, advance the clock, then shoot, because the picture shows whatever
// stands at that moment.
struct GemScreenshot : gemstest::GemsFixture {
    GemScreenshot() {
        auto ground = platform::Shape::rect(0, 0, 960, 640);
        ground->setFillColor(platform::Color::rgb255(70, 60, 50));
        loop().stage().root().insert(ground);
        // The base fixture has already built the client, so the ground goes behind what the stage
        // holds by now.
        ground->toBack();
    }
    dialogtest::Picture shoot(const std::string& file) {
        return dialogtest::shootInto(platform.fonts, loop().stage().root(), "gems", file);
    }
};

TEST_F(GemScreenshot, TheGemPurchase) {
    ui::popup::Charge charge(client());
    charge.open();
    loop().advance(300);
    dialogtest::expectShows(shoot("charge.png"), {"50", "30", "1100", "3300", "33000"});
    charge.tapPack(1);
    // The confirmation is shot only after this reply. `answer` fails the test when the pack tap
    // has sent no "GetTId".
    answer("GetTId", "TID1");
    dialogtest::expectShows(shoot("charge-tstore-confirm.png"),
                            {"Pay 3300 for this pack of magic gems?", "Yes", "NO"});
    tapSystemAlert(1);
    charge.close();
    loop().advance(300);
}

TEST_F(GemScreenshot, TheOrderRefill) {
    client().masterData.update(user(20, {{"War", 3}, {"WarMax", 40}}));
    ui::popup::ProclamationCharge orders(client());
    orders.open(36, {});
    loop().advance(300);
    dialogtest::expectShows(shoot("order-refill.png"), {"Refill your War orders with magic gems."});
    orders.close();
    loop().advance(300);
}

TEST_F(GemScreenshot, TheItemShop) {
    client().myLink.goShop();
    loop().advance(500);
    dialogtest::expectShows(shoot("shop.png"),
                            {"Town items", "Stamina Potion", "Buy a stamina potion.", "80"});
}

TEST_F(GemScreenshot, TheVipScreen) {
    gemstest::json record = user(50);
    // Grade 2 with 650 charged gives a gauge of 650/900 towards VIP3, the grade whose effects are
    // listed.
    record["Vip"] = 2;
    record["CoinCharge"] = 650;
    client().masterData.update(record);
    client().myLink.goVip();
    loop().advance(500);
    dialogtest::expectShows(shoot("vip.png"), {"현재 VIP2 등급", "650젬/900젬", "VIP3 효과"});
}

}  // namespace
