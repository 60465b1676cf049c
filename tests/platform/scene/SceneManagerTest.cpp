/*
 * Drives scene changes through a real event loop on a manual clock and checks the order in which
 * scenes are made, entered, left and destroyed. The scenes write each handler call to one log
 * shared by the whole fixture, so the order across different scenes can be compared. gotoScene
 * only asks for a change; the loop carries it through as advance moves time on. For this reason
 * the tests call advance(0) after a change without an effect, and pass more time than the effect
 * lasts after the others.
 */
#include "platform/scene/SceneManager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/EventLoop.hpp"

namespace platform {
namespace {

// Appends "name:handler" to a log it holds by reference, so entries from several scenes stand in
// one sequence. The log must outlive the scene.
class RecordingScene : public Scene {
  public:
    RecordingScene(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void create(Group&, const SceneParams&) override { log_.push_back(name_ + ":create"); }
    void willEnter(Group&, const SceneParams&) override { log_.push_back(name_ + ":willEnter"); }
    // A string parameter is added to the entry, as in "town:enter:fromSplash"; other kinds of
    // parameter leave it at "town:enter".
    void enter(Group&, const SceneParams& params) override {
        log_.push_back(name_ + ":enter" + (params.is_string() ? ":" + params.get<std::string>() : ""));
    }
    void exit(Group&) override { log_.push_back(name_ + ":exit"); }
    void destroy(Group&) override { log_.push_back(name_ + ":destroy"); }

  private:
    std::string name_;
    std::vector<std::string>& log_;
};

struct SceneManagerTest : ::testing::Test {
    // The clock is declared before the loop because members are built in this order and the loop
    // is given the clock.
    ManualClock clock;
    EventLoop loop{clock, 960, 640};
    std::vector<std::string> log;

    void SetUp() override {
        // Each factory returns a new scene, so a purged one can be made again. The lambda copies
        // the name pointer, which stays valid because it points to a string literal.
        for (const char* name : {"town", "region", "shop"})
            loop.scenes().registerScene(name,
                                        [this, name] { return std::make_unique<RecordingScene>(name, log); });
    }
};

TEST_F(SceneManagerTest, FadeRunsTheHandlersInOrder) {
    loop.scenes().gotoScene("town");
    loop.advance(0);
    log.clear();

    EXPECT_TRUE(loop.scenes().gotoScene("region", SceneEffect::Fade, 200));
    EXPECT_EQ(log, (std::vector<std::string>{"region:create"}));  // made before the call returns
    EXPECT_NE(loop.scenes().scene("region"), nullptr);
    // Halfway through the 200 ms only willEnter has been added. The other two handlers wait for
    // the end of the fade, which the next 120 ms pass.
    loop.advance(100);
    EXPECT_EQ(log.size(), 2u);
    loop.advance(120);
    EXPECT_EQ(log,
              (std::vector<std::string>{"region:create", "region:willEnter", "town:exit", "region:enter"}));
    EXPECT_EQ(loop.scenes().currentSceneName(), "region");
    EXPECT_EQ(loop.scenes().previousSceneName(), "town");
    // The scene left behind is kept but hidden, and the entered one is back at full opacity.
    EXPECT_FALSE(loop.scenes().scene("town")->view()->isVisible());
    EXPECT_DOUBLE_EQ(loop.scenes().scene("region")->view()->alpha(), 1);
}

// The screen coming in is on view once a fade is into its second half or a slide has begun, and at once
// for a change without an effect.
TEST_F(SceneManagerTest, TheEnteringScreenIsOnViewFromTheFadesSecondHalfOrTheSlidesFirstFrame) {
    struct Case {
        SceneEffect effect;
        int64_t ms;
        std::vector<bool> shownByFrame;  // at the call, then after each 16 ms frame
    };
    const Case cases[] = {
        {SceneEffect::Fade, 200, {true, false, false, false, false, false, false, false, true}},
        {SceneEffect::SlideLeft, 200, {true, false, true, true}},
        {SceneEffect::None, 0, {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.effect));
        loop.scenes().gotoScene("town");
        loop.advance(300);
        // The first value is read before the change is asked for, while "town" is settled. After
        // advance(0) the second is read at 0 ms and each later one 16 ms on. For the fade the
        // eighth value falls at 96 ms, still in the first half, and the ninth at 112 ms, past the
        // middle.
        std::vector<bool> shown{loop.scenes().enteringShown()};
        loop.scenes().gotoScene("region", c.effect, c.ms);
        loop.advance(0);
        while (shown.size() < c.shownByFrame.size()) {
            shown.push_back(loop.scenes().enteringShown());
            clock.advance(EventLoop::kFrameMs);
            loop.runFrame();
        }
        EXPECT_EQ(shown, c.shownByFrame);
        // The fade has been sampled only up to its second half, so it is run to its end here and
        // the next case starts from a settled scene.
        loop.advance(300);
    }
}

TEST_F(SceneManagerTest, KeptScenesReenterWithoutCreateAndPurgedOnesCreateAgain) {
    // All three changes are asked for before the loop runs, so none may be lost or make "town"
    // twice. The 1000 ms leave ample time for both 200 ms effects.
    loop.scenes().gotoScene("town");
    loop.scenes().gotoScene("shop", SceneEffect::SlideLeft, 200);
    loop.scenes().gotoScene("town", SceneEffect::CrossFade, 200);
    loop.advance(1000);
    EXPECT_EQ(std::count(log.begin(), log.end(), "town:create"), 1);
    EXPECT_EQ(loop.scenes().currentSceneName(), "town");

    loop.scenes().purgeScene("town");  // the current scene stays
    loop.scenes().purgeScene("shop");
    EXPECT_EQ(std::count(log.begin(), log.end(), "shop:destroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "town:destroy"), 0);
    loop.scenes().gotoScene("shop");
    loop.advance(0);
    // One creation comes from the first visit and one from the return after the purge.
    EXPECT_EQ(std::count(log.begin(), log.end(), "shop:create"), 2);

    // The current scene, now "shop", is spared here just as it is by purgeScene.
    loop.scenes().removeAll();
    EXPECT_EQ(loop.scenes().scene("town"), nullptr);
    EXPECT_NE(loop.scenes().scene("shop"), nullptr);
}

TEST_F(SceneManagerTest, ChangesRequestedInHandlersWaitForTheSafePoint) {
    loop.scenes().registerScene("splash", [this] {
        struct Splash : RecordingScene {
            SceneManager& scenes;
            Splash(std::vector<std::string>& log, SceneManager& s)
                : RecordingScene("splash", log), scenes(s) {}
            void enter(Group& view, const SceneParams& p) override {
                RecordingScene::enter(view, p);
                // Asked for while "splash" is still being entered. The change must wait until this
                // handler has returned, so that a scene is not left in the middle of its own
                // enter.
                scenes.gotoScene("town", SceneEffect::None, 0, "fromSplash");
                log_size = 0;
            }
            int log_size = 0;
        };
        return std::make_unique<Splash>(log, loop.scenes());
    });
    loop.scenes().gotoScene("splash");
    // An unknown name is refused at once and leaves the pending change to "splash" in place.
    EXPECT_FALSE(loop.scenes().gotoScene("missing"));
    // A single call carries out both changes, the second asked for during the first, because
    // neither has an effect that takes time.
    loop.advance(0);
    EXPECT_EQ(loop.scenes().currentSceneName(), "town");
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "splash:exit");
    EXPECT_EQ(log.back(), "town:enter:fromSplash");
}

TEST_F(SceneManagerTest, ASceneThatRemovesTheOthersOnEnterIsEnteredSafely) {
    loop.scenes().registerScene("login", [this] {
        struct Login : RecordingScene {
            SceneManager& scenes;
            Login(std::vector<std::string>& log, SceneManager& s) : RecordingScene("login", log), scenes(s) {}
            void enter(Group& view, const SceneParams& p) override {
                RecordingScene::enter(view, p);
                // Removes "town" while the change away from it is still being finished. This works
                // only if the manager no longer needs the old scene once it calls enter on the new
                // one.
                scenes.removeAll();
            }
        };
        return std::make_unique<Login>(log, loop.scenes());
    });
    loop.scenes().gotoScene("town");
    loop.advance(0);
    loop.scenes().gotoScene("login", SceneEffect::Fade, 200);
    loop.advance(300);
    EXPECT_EQ(loop.scenes().currentSceneName(), "login");
    EXPECT_EQ(loop.scenes().scene("town"), nullptr);
    // The scene left exits before the entering one removes it.
    const auto exited = std::find(log.begin(), log.end(), "town:exit");
    ASSERT_NE(exited, log.end());
    // If "town:destroy" were absent, find would give log.end() and this comparison would still
    // hold, so the count below is needed too.
    EXPECT_LT(exited, std::find(log.begin(), log.end(), "town:destroy"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "town:destroy"), 1);
}

TEST_F(SceneManagerTest, SceneViewsShareTheStageWithOtherLayers) {
    // The HUD is added before any scene view exists, so it stays last only if the view is put
    // beneath it rather than appended.
    auto hud = loop.stage().root().add(Group::create());
    loop.scenes().gotoScene("town");
    loop.advance(0);
    const auto& root = loop.stage().root();
    EXPECT_EQ(root.child(root.numChildren() - 1), hud);  // scene views go under the HUD
    // The scene view is a child of the same root as the HUD, so it can be raised above it. The
    // last child is the one in front.
    loop.scenes().scene("town")->view()->toFront();
    EXPECT_EQ(root.child(root.numChildren() - 1), loop.scenes().scene("town")->view());
}

}  // namespace
}  // namespace platform
