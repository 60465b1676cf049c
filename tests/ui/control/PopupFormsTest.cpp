#include <gtest/gtest.h>

#include "ui/control/ControlFixture.hpp"
#include "ui/control/OverlayPopup.hpp"
#include "ui/control/PopupScene.hpp"

namespace {

namespace EffectType = libs::enum_::EffectType;
using ui::control::BasePopup;
using ui::control::OverlayPopup;
using ui::control::PopupScene;

class MapScene : public platform::Scene {};

class TestPopupScene : public PopupScene {
  public:
    TestPopupScene(const ui::control::ControlContext& context, std::vector<std::string>& calls,
                   const char* row = "TOWNINFO", Options options = {})
        : PopupScene(context, row, options), calls_(calls) {}

  protected:
    void buildContent(BasePopup& frame, const platform::SceneParams&) override {
        calls_.push_back("build");
        frame.addTab(ui::control::TabType::INFO);
        frame.add(platform::Shape::rect(0, 0, 960, 640));  // content over the tab and the close button
    }
    void refresh(BasePopup&, const platform::SceneParams&) override { calls_.push_back("refresh"); }
    void stopRunning(BasePopup&) override { calls_.push_back("stop"); }
    void goBack() override { calls_.push_back("back"); }

  private:
    std::vector<std::string>& calls_;
};

struct PopupFormsTest : uitest::ControlFixture {
    std::vector<std::string> calls;
    std::shared_ptr<platform::Group> hud = platform::Group::create();

    void SetUp() override {
        loop.scenes().registerScene("Town", [] { return std::make_unique<MapScene>(); });
        loop.scenes().registerScene("TownInfo",
                                    [this] { return std::make_unique<TestPopupScene>(*context, calls); });
        loop.scenes().registerScene("Quests", [this] {
            return std::make_unique<TestPopupScene>(*context, calls, "QUESTLIST",
                                                    PopupScene::Options{.shrinkOnClose = true});
        });
        loop.stage().root().insert(hud);
        loop.scenes().gotoScene("Town");
        loop.advance(0);
    }
    std::size_t indexOf(const platform::DisplayObject* object) {
        const auto& kids = loop.stage().root().children();
        for (std::size_t i = 0; i < kids.size(); ++i)
            if (kids[i].get() == object) return i;
        return kids.size();
    }
    TestPopupScene& scene(const std::string& name) {
        return *static_cast<TestPopupScene*>(loop.scenes().scene(name));
    }
};

TEST_F(PopupFormsTest, SceneLiftsItsViewAboveTheHudOnEveryEntryAndBuildsOnce) {
    loop.scenes().gotoScene("TownInfo");
    loop.advance(0);
    const platform::Group* view = scene("TownInfo").view().get();
    EXPECT_GT(indexOf(view), indexOf(hud.get()));
    EXPECT_EQ(playedEffects(), std::vector<int>{EffectType::C_OPEN});
    BasePopup* frame = scene("TownInfo").content();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->children().back().get(), frame->closeButton());
    EXPECT_EQ(frame->children()[frame->numChildren() - 2], frame->tabs()[0]);

    loop.scenes().gotoScene("Town");
    loop.advance(0);
    hud->toFront();
    loop.scenes().gotoScene("TownInfo");
    loop.advance(0);
    EXPECT_GT(indexOf(view), indexOf(hud.get()));
    EXPECT_EQ(calls, (std::vector<std::string>{"build", "refresh", "stop", "refresh"}));

    loop.scenes().gotoScene("Town");
    loop.advance(0);
    loop.scenes().purgeScene("TownInfo");
    loop.scenes().gotoScene("TownInfo");
    loop.advance(0);
    EXPECT_EQ(calls.back(), "refresh");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "build"), 2);
}

TEST_F(PopupFormsTest, SceneCloseSoundsThenGoesBackOrShrinksFirst) {
    loop.scenes().gotoScene("TownInfo");
    loop.advance(0);
    playedEffects();
    calls.clear();
    scene("TownInfo").close();
    EXPECT_EQ(playedEffects(), std::vector<int>{EffectType::C_CLOSE});
    EXPECT_EQ(calls, std::vector<std::string>{"back"});

    loop.scenes().gotoScene("Quests");
    loop.advance(0);
    calls.clear();
    scene("Quests").close();
    EXPECT_TRUE(calls.empty());
    loop.advance(200);
    EXPECT_EQ(calls, std::vector<std::string>{"back"});
}

TEST_F(PopupFormsTest, OverlayOpensOnceFadesAndClosesBackToClosed) {
    OverlayPopup upgrade(*context, "UPGRADE");
    int builds = 0, closed = 0;
    std::function<void()> closeFn;
    const auto build = [&](BasePopup&, const std::function<void()>& close) {
        ++builds;
        closeFn = close;
    };
    auto frame = upgrade.open(build, [&] { ++closed; });
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(upgrade.open(build), nullptr);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(playedEffects(), std::vector<int>{EffectType::C_OPEN});
    EXPECT_EQ(frame->parent(), &loop.stage().root());
    EXPECT_EQ(indexOf(frame.get()), loop.stage().root().numChildren() - 1);  // over the HUD
    EXPECT_DOUBLE_EQ(frame->alpha(), 0);
    loop.advance(100);
    EXPECT_DOUBLE_EQ(frame->alpha(), 0.5);
    loop.advance(100);
    EXPECT_DOUBLE_EQ(frame->alpha(), 1);

    tap(675, 103);  // its close button
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(upgrade.activity());
    EXPECT_EQ(playedEffects(), std::vector<int>{EffectType::C_CLOSE});
    closeFn();  // a second close does nothing
    EXPECT_EQ(closed, 1);
    loop.advance(199);
    EXPECT_FALSE(frame->isRemoved());
    loop.advance(1);
    EXPECT_TRUE(frame->isRemoved());

    EXPECT_NE(upgrade.open(build), nullptr);
    EXPECT_EQ(builds, 2);
}

TEST_F(PopupFormsTest, OverlayVariantsWithoutFlagSoundOrFade) {
    OverlayPopup results(*context, "RESULTLIST",
                         {.singleInstance = false, .openSound = false, .fadeOnClose = false});
    std::vector<std::function<void()>> closes;
    const auto build = [&](BasePopup&, const std::function<void()>& close) { closes.push_back(close); };
    auto first = results.open(build);
    auto second = results.open(build);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(playedEffects().empty());
    closes[0]();
    EXPECT_TRUE(first->isRemoved());
    EXPECT_FALSE(second->isRemoved());

    // A single-instance overlay whose frame someone else removed can open again.
    OverlayPopup upgrade(*context, "UPGRADE");
    upgrade.open({})->removeSelf();
    EXPECT_FALSE(upgrade.activity());
    EXPECT_NE(upgrade.open({}), nullptr);
}

}  // namespace
