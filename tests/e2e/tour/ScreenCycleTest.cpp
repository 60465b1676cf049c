// Twenty rounds through the heavy screens against the stand-in server (the town, the hero roster, the mail, a
// region battle watched to its result panel and confirmed back to the region map, the world map, the town
// again): after each round the decoded pixels the image library holds, the pictures held for screens to come,
// the sheets loaded, the display tree and what runs on the loop (timers, transitions, playing sprites) come
// back to the sizes of the first. (The images known may grow by a picture seen for the first time, such as
// another of the battle grounds picked at random; their pixels go once the renderer has taken them.)
#include <gtest/gtest.h>

#include <vector>

#include "e2e/maps/MapsWorld.hpp"
#include "libs/service/BattleService.hpp"
#include "ui/Region.hpp"
#include "ui/Town.hpp"
#include "ui/World.hpp"
#include "ui/popup/Battle.hpp"

namespace {

using nlohmann::json;

std::size_t nodesUnder(const platform::DisplayObject& object) {
    std::size_t count = 1;
    if (const platform::Group* group = object.asGroup())
        for (const auto& child : group->children()) count += nodesUnder(*child);
    return count;
}

struct Sizes {
    std::size_t pixelBytes, prefetched, sheets, nodes, timers, transitions, sprites;
    bool operator==(const Sizes&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Sizes& s) {
    return out << "pixel bytes " << s.pixelBytes << ", prefetched " << s.prefetched << ", sheets " << s.sheets
               << ", nodes " << s.nodes << ", timers " << s.timers << ", transitions " << s.transitions
               << ", sprites " << s.sprites;
}

struct ScreenCycle : mapstest::MapsWorld {
    int heroId = 0;

    void SetUp() override {
        MapsWorld::SetUp();
        play("ann", kName);
        heroId = fullFormation(1000);
        onServer([](json&) {});
    }

    Sizes sizes() {
        auto& loop = e2e.loop();
        return {client.platform.images.heldPixelBytes(),
                client.platform.images.prefetchedCount(),
                client.sheetCache.loadedCount(),
                nodesUnder(loop.stage().root()),
                loop.timers().activeCount(),
                loop.transitions().activeCount(),
                client.sheetCache.animator()->activeCount()};
    }

    void battle() {
        libs::service::BattleService battles(context);
        const libs::service::ServiceValue reply = await([&](auto cb) { battles.war(heroId, 3, 1, cb); });
        ASSERT_FALSE(reply.isCode()) << reply.code();
        client.var.battleData.data = reply.value()["Data"];
        client.currentMap = 2;
        ui::popup::BattleScreen::prefetch(client);
        enter(ui::popup::Battle::kSceneName, [&] { client.myLink.goBattle(); });
        ui::popup::BattleScreen& screen = *ui::popup::Battle::live(e2e.loop().scenes())->screen();
        e2e.loop().advance(300);
        ASSERT_NE(screen.battleControl(), nullptr);
        tapCentre(&screen.battleControl()->button(ui::control::BarButton::Stop));
        e2e.loop().advance(1500);
        ASSERT_NE(screen.resultPanel(), nullptr);
        tapCentre(&screen.resultPanel()->okay());
        ASSERT_TRUE(e2e.runUntil([&] { return current() == ui::Region::kSceneName; }));
        e2e.loop().advance(250);
    }

    void round() {
        enter(ui::Town::kSceneName, [&] { client.myLink.goTownFade(); });
        enter("ui.popup.HerosList", [&] { client.myLink.goHerosListFade(); });
        enter("ui.popup.NewsSystem", [&] { client.myLink.goNewsSystemTown(); });
        battle();
        enter(ui::World::kSceneName, [&] { client.myLink.goWorldFade(); });
        enter(ui::Town::kSceneName, [&] { client.myLink.goTownFade(); });
        settle();
    }
};

TEST_F(ScreenCycle, TheCachesTheTreeAndTheLoopsWorkComeBackToTheSameSizesAfterEveryRound) {
    round();
    const Sizes first = sizes();
    EXPECT_EQ(first.prefetched, 0u) << "nothing held for a screen that is not coming";
    for (int i = 2; i <= 20 && !HasFatalFailure(); ++i) {
        round();
        ASSERT_EQ(sizes(), first) << "after round " << i;
    }
}

}  // namespace
