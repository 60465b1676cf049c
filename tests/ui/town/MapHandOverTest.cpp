// One map at a time: the map scene entered fades the other one out in 200 ms with the HUD map buttons inert,
// then removes it with its scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/loop/EventLoop.hpp"
#include "ui/MapHandOver.hpp"

namespace {

// What the fake maps and the client hooks report, in the order it happened. The fixture holds one
// record for all the scenes, so it still tells of a map whose scene is gone.
struct Record {
    std::vector<bool> buttonsActive;
    int gateChecks = 0;
    std::vector<std::string> disabled;
};

// A map scene whose map is one group at the back of the stage.
class FakeMap : public platform::Scene, public ui::MapScene {
  public:
    FakeMap(platform::EventLoop& loop, const ClientHooks& hooks, Record& record)
        : loop_(loop), handOver_(loop.scenes(), loop.transitions(), hooks), record_(record) {}
    // The map hangs on the stage's root, not in the scene's own group, so the scene has to take it
    // down itself.
    ~FakeMap() override { removeMap(); }

    void create(platform::Group&, const platform::SceneParams&) override {
        map_ = platform::Group::create();
        // Index 0 puts the map behind whatever else is on the stage.
        loop_.stage().root().insert(0, map_);
    }
    // The takeover starts on entering rather than on creation, so a map scene that still exists
    // can take over again when it is revisited.
    void enter(platform::Group&, const platform::SceneParams&) override { handOver_.takeOver(sceneName()); }
    std::shared_ptr<platform::DisplayObject> mapView() const override { return map_; }
    // Records which map was told to stop reacting; the test expects this to be the one being left.
    void disableButtons() override { record_.disabled.push_back(sceneName()); }
    // May run twice, once by the hand-over and once by the destructor; the reset pointer makes the
    // second call do nothing.
    void removeMap() override {
        if (map_) map_->removeSelf();
        map_.reset();
    }
    bool handingOver() const { return handOver_.running(); }

  private:
    platform::EventLoop& loop_;
    std::shared_ptr<platform::Group> map_;
    ui::MapHandOver handOver_;
    Record& record_;
};

struct MapHandOverTest : ::testing::Test {
    // Declared before the loop, which is constructed with it. Time moves only when a test advances
    // it, so a fade can be examined midway.
    platform::ManualClock clock;
    platform::EventLoop loop{clock, 960, 640};
    ClientHooks hooks;
    Record record;

    // Registers a fake under each name the hand-over knows as a map scene, with hooks that log the
    // calls instead of touching a HUD.
    MapHandOverTest() {
        hooks.mapButtonsActive = [this](bool active) { record.buttonsActive.push_back(active); };
        hooks.checkMapButtons = [this] { ++record.gateChecks; };
        for (const char* name : ui::MapHandOver::kMapScenes)
            loop.scenes().registerScene(name,
                                        [this] { return std::make_unique<FakeMap>(loop, hooks, record); });
    }
    // Advancing by 0 lets the loop process the change of scene without using up any of the fade's
    // time.
    void go(const std::string& name) {
        loop.scenes().gotoScene(name);
        loop.advance(0);
    }
    // Null once the scene has been removed, which the tests use to see that it is gone.
    FakeMap* map(const std::string& name) { return dynamic_cast<FakeMap*>(loop.scenes().scene(name)); }
};

// Follows one hand-over from region to town: buttons inert at its start, half faded at 100 ms, and
// after 220 ms the old map and its scene are gone and the buttons are active again.
TEST_F(MapHandOverTest, TheMapLeftFadesOutWithTheButtonsInertThenGoesWithItsScene) {
    go("ui.Region");
    // This shared pointer keeps the display object alive beyond its scene, so its removal can
    // still be checked at the end.
    auto regionMap = map("ui.Region")->mapView();
    go("ui.Town");
    EXPECT_EQ(record.disabled, std::vector<std::string>{"ui.Region"});
    EXPECT_EQ(record.buttonsActive, std::vector<bool>{false});
    EXPECT_TRUE(map("ui.Town")->handingOver());

    loop.advance(100);
    EXPECT_NEAR(regionMap->alpha(), 0.5, 0.1);
    ASSERT_NE(map("ui.Region"), nullptr);
    // The map buttons are checked once, at the end of the fade, not while it runs.
    EXPECT_EQ(record.gateChecks, 0);

    loop.advance(120);
    EXPECT_EQ(map("ui.Region"), nullptr);
    EXPECT_TRUE(regionMap->isRemoved());
    EXPECT_EQ(record.buttonsActive, (std::vector<bool>{false, true}));
    EXPECT_EQ(record.gateChecks, 1);
    EXPECT_FALSE(map("ui.Town")->handingOver());
    EXPECT_NE(map("ui.Town")->mapView(), nullptr);
}

// The world is fading for 50 ms when it is entered again. The first fade must then neither remove
// it nor leave it half transparent.
TEST_F(MapHandOverTest, AMapEnteredAgainDuringItsFadeStays) {
    go("ui.World");
    go("ui.Town");
    loop.advance(50);
    go("ui.World");  // fades the town out in turn
    loop.advance(400);
    ASSERT_NE(map("ui.World"), nullptr);
    EXPECT_NE(map("ui.World")->mapView(), nullptr);
    EXPECT_DOUBLE_EQ(map("ui.World")->mapView()->alpha(), 1);
    EXPECT_EQ(map("ui.Town"), nullptr);
    // Both hand-overs switch the buttons off when they start and on when they end. They overlap,
    // hence two false followed by two true.
    EXPECT_EQ(record.buttonsActive, (std::vector<bool>{false, false, true, true}));
}

// The login scene is no map, so entering it takes nothing over and the town's map would stay on
// the stage; removeMaps clears the map and its scene at once, without a fade.
TEST_F(MapHandOverTest, RemoveMapsTakesEveryMapWithItsScene) {
    loop.scenes().registerScene("ui.Login", [] { return std::make_unique<platform::Scene>(); });
    go("ui.Town");
    auto townMap = map("ui.Town")->mapView();
    go("ui.Login");
    ui::MapHandOver::removeMaps(loop.scenes());
    EXPECT_EQ(map("ui.Town"), nullptr);
    EXPECT_TRUE(townMap->isRemoved());
}

}  // namespace
