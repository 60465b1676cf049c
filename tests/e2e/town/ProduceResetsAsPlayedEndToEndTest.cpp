// The day's production resets as a player meets them on the stand-in: each reset from the production screen
// is charged and counted by the server, and once the day's resets are used the reset dialog offers none.
#include <gtest/gtest.h>

#include "e2e/town/TownWorld.hpp"
#include "libs/enum/ButtonData.hpp"
#include "ui/BuildingActionScenes.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/control/CommUIHost.hpp"
#include "ui/popup/Produce.hpp"
#include "ui/popup/Upgrade.hpp"

namespace {

using libs::enum_::ButtonData;
using nlohmann::json;
using ui::popup::Produce;

// Each round produces in the workshop, opens the reset dialog while it cools down, confirms, and
// compares the server's own record with the client's. The helpers depend on their order: both open
// the screen from the town, and a reset dialog needs a production just before it. The number of
// rounds comes from the server's data, and one more production afterwards shows the dialog with
// nothing left to offer.
constexpr int kWorkshopSite = 4;

struct ProduceResetsAsPlayed : towntest::TownWorld {
    std::unique_ptr<ui::control::CommUIHost> frame;
    std::shared_ptr<ui::popup::Upgrade> upgrade;

    void SetUp() override {
        TownWorld::SetUp();
        upgrade = ui::registerBuildingActionScenes(client);
        frame = std::make_unique<ui::control::CommUIHost>(client);
        frame->showFrame();
        // The workshop and the coins are set before the town is entered, so the first site tap
        // already finds the workshop's menu.
        build(kWorkshopSite, 72);
        onServer([](json& user) { user["Coin"] = 1000; });
        enterTown();
        e2e.loop().advance(1000);  // the menu's first set slides in
    }
    // The production screen, opened from the workshop's menu.
    Produce* openProduce() {
        // Has to start in the town, because the site is tapped on its map.
        ui::Town& town = *ui::Town::find(e2e.loop().scenes());
        tapOn(town.map()->site(kWorkshopSite)->hitArea);
        e2e.loop().advance(500);
        frame->commUI()->onClick(ButtonData::idOf(ButtonData::SPECIALTY_0));
        e2e.loop().advance(300);
        EXPECT_TRUE(
            e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == Produce::kSceneName; }));
        e2e.loop().advance(300);
        return dynamic_cast<Produce*>(e2e.loop().scenes().scene(Produce::kSceneName));
    }
    // Produces, back in the town; the workshop then cools down.
    void produce() {
        Produce* screen = openProduce();
        // After a reset this also proves that the workshop can work again.
        ASSERT_TRUE(e2e.runUntil([&] { return !screen->executeButton()->getDisabled(); }));
        // Counted before the tap, so the wait below is for this production and not one from an
        // earlier round.
        const std::size_t made = logOf("ProduceItem").size();
        tapOn(screen->executeButton());
        ASSERT_TRUE(waitFor("ProduceItem", made + 1));
        EXPECT_TRUE(
            e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == ui::Town::kSceneName; }));
        e2e.loop().advance(300);
    }
    // The reset dialog of the cooling workshop.
    std::shared_ptr<ui::control::AlertDialog> resetDialog() {
        // The workshop must be cooling down, so call this after produce(). It leaves the
        // production screen open under the dialog, and returns null when no dialog was found.
        Produce* screen = openProduce();
        EXPECT_FALSE(screen->resetButton()->getDisabled());
        tapOn(screen->resetButton());
        std::shared_ptr<ui::control::AlertDialog> confirm;
        for (const auto& child : e2e.loop().stage().root().children())
            if (auto dialog = std::dynamic_pointer_cast<ui::control::AlertDialog>(child)) confirm = dialog;
        e2e.loop().advance(300);
        return confirm;
    }
    // A copy of the user taken from the server's world, so later changes there do not alter it and
    // two calls can be compared.
    json serverUser() {
        return e2e.server().withWorld(
            [&](standin::World& world) { return world.state.characterByName(1, kName)->user; });
    }
};

TEST_F(ProduceResetsAsPlayed, TheDaysResetsAreChargedCountedAndThenOfferedNoMore) {
    const int most = static_cast<int>(
        e2e.server().withWorld([](standin::World& world) { return *world.data.scalar("ProduceResetMax"); }));
    // With a limit of 0 the loop would not run and the test would prove nothing about charging.
    ASSERT_GT(most, 0);
    for (int reset = 1; reset <= most; ++reset) {
        SCOPED_TRACE("reset " + std::to_string(reset));
        produce();
        const auto dialog = resetDialog();
        ASSERT_NE(dialog, nullptr);
        // Read after the production and before the confirmation, so the drop in coins belongs to
        // the reset.
        const int64_t coin = serverUser().value("Coin", int64_t{0});
        const std::size_t sent = logOf("CoinActionPrm").size();
        dialog->callback(1);
        ASSERT_TRUE(waitFor("CoinActionPrm", sent + 1));
        e2e.loop().advance(300);
        const json user = serverUser();
        // The count rises by one a round: 1 after the first reset, up to the limit after the last.
        EXPECT_EQ(user["CountAct"][4]["Count"], reset) << "counted by the server";
        EXPECT_LT(user.value("Coin", int64_t{0}), coin) << "charged";
        EXPECT_EQ(client.masterData.User["CountAct"][4]["Count"], reset) << "and stored by the client";
        // Back to the town for the next production, which opens from the map.
        client.myLink.goTownFade();
        e2e.loop().advance(500);
    }
    // The last reset still allows this production. With a limit of 3, say, that makes 3 resets and
    // 4 productions.
    produce();
    const auto dialog = resetDialog();
    ASSERT_NE(dialog, nullptr);
    screenshot("produce_resets_used");
    // The dialog still opens once the resets are used up; only its confirming button is disabled.
    EXPECT_TRUE(dialog->btn(1)->getDisabled()) << "no reset left today";
}

}  // namespace
