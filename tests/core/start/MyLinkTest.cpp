/*
 * Tests how the client moves between scenes by name. A table maps each link name to a scene path,
 * an effect and a time, and the link object follows it, keeping a record of the popups and account
 * scenes it opened so that they can be purged together later. Scenes must be registered with the
 * loop before a link can reach them, and the loop has to advance for a change to finish. Overlays
 * work differently: they are callable slots that do nothing but log until a function is bound to
 * them.
 */
#include "libs/utils/myLink.hpp"

#include <gtest/gtest.h>

#include <set>

#include "libs/factory/FriendListLinkFactory.hpp"
#include "support/TestClient.hpp"

namespace {

using libs::utils::sceneEntries;
using platform::SceneEffect;

// The count lives outside the scene because a purge destroys the scene, while the test needs the
// total over all its instances.
struct CountingScene : platform::Scene {
    int* creates;
    explicit CountingScene(int* c) : creates(c) {}
    void create(platform::Group&, const platform::SceneParams&) override { ++*creates; }
};

struct MyLinkTest : ::testing::Test {
    testsupport::TestClient t;
    libs::utils::MyLink& myLink = t.client().myLink;
    std::map<std::string, int> creates;

    void registerAll() {
        for (const auto& e : sceneEntries()) {
            const std::string path = e.modulePath();
            // The path is captured by value since the loop variable is gone when the factory runs.
            // Several entries share a path, such as goTown and goTownFade, so the same name is
            // registered more than once. References into a std::map stay valid as it grows, so the
            // address given to a scene holds.
            t.loop().scenes().registerScene(
                path, [this, path] { return std::make_unique<CountingScene>(&creates[path]); });
        }
    }
};

TEST_F(MyLinkTest, TheTableHoldsEveryEntryWithItsEffectAndTime) {
    const auto& entries = sceneEntries();
    EXPECT_EQ(entries.size(), 87u);
    std::set<std::string> names;
    // The insert reports false for a name already in the set, so a duplicate link name fails here
    // and is printed.
    for (const auto& e : entries) EXPECT_TRUE(names.insert(e.goName).second) << e.goName;

    // One scene may have several links that differ in effect or time: goResearch fades in 200 ms
    // while goResearchRight slides the same popup in from the table's SlideRight.
    const struct {
        const char* goName;
        const char* path;
        SceneEffect effect;
        int64_t ms;
    } cases[] = {
        {"goLogin", "ui.Login", SceneEffect::SlideUp, 200},
        {"goCreateAccount", "ui.CreateAccount", SceneEffect::SlideUp, 200},
        {"goChoiceServer", "ui.ChoiceServer", SceneEffect::Fade, 200},
        {"goTownFade", "ui.Town", SceneEffect::Fade, 0},
        {"goTown", "ui.Town", SceneEffect::Fade, 0},
        {"goRegion", "ui.Region", SceneEffect::Fade, 0},
        {"goWorldFade", "ui.World", SceneEffect::Fade, 0},
        {"goBattle", "ui.popup.Battle", SceneEffect::SlideLeft, 200},
        {"goResearch", "ui.popup.Research", SceneEffect::Fade, 200},
        {"goResearchRight", "ui.popup.Research", SceneEffect::SlideRight, 200},
        {"goNewsSystemTown", "ui.popup.NewsSystem", SceneEffect::Fade, 200},
        {"goNewsSystemTab", "ui.popup.NewsSystem", SceneEffect::Fade, 0},
        {"goHerosListFade", "ui.popup.HerosList", SceneEffect::Fade, 200},
        {"goHerosList", "ui.popup.HerosList", SceneEffect::Fade, 0},
        {"goDispatch", "ui.popup.Dispatch", SceneEffect::Fade, 0},
        {"goDispatchFade", "ui.popup.Dispatch", SceneEffect::Fade, 200},
        {"goVip", "ui.popup.Vip", SceneEffect::Fade, 0},
        {"goShop", "ui.popup.Shop", SceneEffect::Fade, 200},
        {"goRegionHostileForcesFade", "ui.popup.RegionHostileForces", SceneEffect::Fade, 200},
        {"gotutoBuildingList", "ui.popup.tutoBuildingList", SceneEffect::Fade, 200},
    };
    for (const auto& c : cases) {
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&](const auto& e) { return std::string(e.goName) == c.goName; });
        // Must be an ASSERT, since the lines after it dereference the iterator.
        ASSERT_NE(it, entries.end()) << c.goName;
        EXPECT_EQ(it->modulePath(), c.path) << c.goName;
        EXPECT_EQ(it->effect, c.effect) << c.goName;
        EXPECT_EQ(it->timeMs, c.ms) << c.goName;
    }
}

TEST_F(MyLinkTest, GoingRecordsPopupsAndAccountScenesOnly) {
    registerAll();
    myLink.goChoiceServer();
    myLink.goTown();
    myLink.goRegionFade();
    // The server choice, the town and the region leave no trace in the record, though all three
    // scenes are registered.
    EXPECT_TRUE(myLink.opened().empty());
    myLink.goLogin();
    myLink.goCreateAccount();
    myLink.goShop();
    // The loop has not advanced, so the record is filled when the link is called and not when the
    // scene has appeared.
    EXPECT_EQ(myLink.opened(), (std::vector<std::string>{"ui.Login", "ui.CreateAccount", "ui.popup.Shop"}));
    EXPECT_FALSE(myLink.go("goNoSuchScene"));
}

TEST_F(MyLinkTest, PurgeAllPurgesEveryOpenedSceneAndEmptiesTheRecord) {
    registerAll();
    myLink.goShop();
    // 300 ms outlasts the 200 ms effect of the shop, so each change is over before the next
    // begins.
    t.loop().advance(300);
    myLink.goVip();
    t.loop().advance(300);
    myLink.goShop();
    t.loop().advance(300);
    myLink.goTown();
    t.loop().advance(300);
    // The second visit reuses the scene of the first, so it is created once. The record still
    // counts visits: shop, vip and shop again make 3, and the town adds none.
    EXPECT_EQ(creates["ui.popup.Shop"], 1);
    EXPECT_EQ(myLink.opened().size(), 3u);
    myLink.purgeAll();
    EXPECT_TRUE(myLink.opened().empty());
    myLink.goShop();
    t.loop().advance(300);
    EXPECT_EQ(creates["ui.popup.Shop"], 2);  // made afresh after the purge
}

TEST_F(MyLinkTest, ASceneNotBuiltYetIsLoggedAndTheClientStaysWhereItIs) {
    t.loop().scenes().registerScene("ui.Town",
                                    [this] { return std::make_unique<CountingScene>(&creates["town"]); });
    myLink.goTown();
    t.loop().advance(0);
    myLink.goShop();
    t.loop().advance(300);
    EXPECT_EQ(t.loop().scenes().currentSceneName(), "ui.Town");
    // A change that failed must not be recorded, or a later purge would name a scene that was
    // never there.
    EXPECT_TRUE(myLink.opened().empty());
}

TEST_F(MyLinkTest, OverlayOpenersCallTheirPopupOnceBound) {
    myLink.goEnemyAlert();  // not built yet: only logs
    int opened = 0, slot = -1;
    myLink.goMilitarySelect.bind([&](std::shared_ptr<nlohmann::json>, int s, std::function<void()> onClose) {
        ++opened;
        slot = s;
        onClose();
    });
    bool closed = false;
    myLink.goMilitarySelect(std::make_shared<nlohmann::json>(nlohmann::json::array()), 4,
                            [&] { closed = true; });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(slot, 4);
    EXPECT_TRUE(closed);
}

// An overlay that closes and then calls its caller back (a charge's "on done", a list's choice) sends what
// the callback sends for the caller's screen, not for itself.
TEST_F(MyLinkTest, AFunctionHandedToAnOverlayRunsUnderItsCallersLifeAfterTheOverlayClosed) {
    platform::LifeScopes& lifetimes = t.loop().lifetimes();
    platform::Lifetime screen, overlay;
    screen.begin();
    std::function<void()> done;
    // Plays the part of an overlay: it starts its own life beneath the one current at the call and
    // keeps the callback for later.
    myLink.goStaminaCharge.bind([&](std::function<void()> onDone) {
        overlay.begin(lifetimes.current());
        done = std::move(onDone);
    });
    platform::LifeWatch seen;
    lifetimes.runUnder(screen.watch(), [&] { myLink.goStaminaCharge([&] { seen = lifetimes.current(); }); });
    // The order matters: the overlay's life ends first and the callback runs after it, still
    // inside the overlay's scope. A callback that simply took the current life would get the ended
    // one.
    lifetimes.runUnder(overlay.watch(), [&] {
        overlay.end();
        done();
    });
    EXPECT_TRUE(seen.bound());
    EXPECT_FALSE(seen.ended()) << "the callback ran under the overlay's life, which has ended";
    screen.end();
    EXPECT_TRUE(seen.ended()) << "it ran under the caller's screen";
}

TEST_F(MyLinkTest, TheFriendsScreenFollowsTheStoreType) {
    registerAll();
    // Type 5 leads to a friends screen of its own and type 2 to the common one. Both are popups,
    // so the record shows which was chosen.
    libs::factory::friendListLinkFactory(5, myLink)->goLink();
    libs::factory::friendListLinkFactory(2, myLink)->goLink();
    EXPECT_EQ(myLink.opened(), (std::vector<std::string>{"ui.popup.FriendTalpoList", "ui.popup.FriendList"}));
}

}  // namespace
