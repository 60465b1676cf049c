// The screens of the way into the game on a client whose posts are answered by hand: the notice page's
// request rules, the event page and the opponents list, and screenshots of the splash, the login scene and
// the notice page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "libs/enum/EffectType.hpp"
#include "libs/utils/LoginRoad.hpp"
#include "platform/log/Logger.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "support/TestClient.hpp"
#include "ui/Login.hpp"
#include "ui/LoginScenes.hpp"
#include "ui/Logo.hpp"
#include "ui/popup/CheckOutWebView.hpp"
#include "ui/popup/EventWebView.hpp"
#include "ui/popup/OtherPCList.hpp"

namespace {

// Takes the place of the three maps, so a page can return to one by name without building a real
// map.
class StubScene : public platform::Scene {};

struct LoginScreensTest : ::testing::Test {
    // The order of these members matters: client refers into t, and road is built from client, so
    // t has to come first and is destroyed last.
    testsupport::TestClient t;
    Client& client = t.client();
    libs::utils::LoginRoad road{client, libs::utils::DevelopmentLogin{"dev-id", "dev-pw"}};

    LoginScreensTest() {
        ui::registerLoginScenes(client, road);
        for (const char* name : {"ui.Town", "ui.Region", "ui.World"})
            t.loop().scenes().registerScene(name, [] { return std::make_unique<StubScene>(); });
    }
    platform::DesktopNativeUi& nativeUi() { return t.platform().services.nativeUi; }
    std::string current() { return t.loop().scenes().currentSceneName(); }
    // Presses and lifts the same finger, id 1, in the middle of the box, then advances the loop by
    // 16 ms so that the touches take effect.
    void tapAt(const platform::Rect& box) {
        t.loop().postTouch(platform::TouchPhase::Began, 1, box.x + box.width / 2, box.y + box.height / 2);
        t.loop().postTouch(platform::TouchPhase::Ended, 1, box.x + box.width / 2, box.y + box.height / 2);
        t.loop().advance(16);
    }
};

TEST_F(LoginScreensTest, TheNoticePageRefusesTheCloseSchemeStoreLinksAndErrors) {
    const platform::Logger log("test");
    const auto listener = ui::popup::noticeRequestListener(nativeUi(), log);
    // The listener's result says whether the page may load the address. The store link is
    // recognised inside an ordinary https address, and the last case is refused for its status and
    // error text, not for its address.
    const struct {
        platform::WebRequestEvent event;
        bool loads;
    } cases[] = {
        {{"https://img.example.invalid/event.html?1.5"}, true},
        {{"vktclose:now"}, false},
        {{"https://x.example.invalid/go?to=market://details?id=app"}, false},
        {{"https://img.example.invalid/broken", 404, "not found"}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(listener(c.event), c.loads) << c.event.url;
    // The refused store link is handed to the system instead. The close scheme and the failed page
    // open nothing, so it is the only entry.
    EXPECT_EQ(nativeUi().openedUrls(),
              std::vector<std::string>{"https://x.example.invalid/go?to=market://details?id=app"});
}

TEST_F(LoginScreensTest, TheEventPageShowsTheEventAddressAndItsCloseReturnsToTheCurrentMap) {
    const struct {
        int map;
        const char* scene;
    } cases[] = {{1, "ui.Town"}, {2, "ui.Region"}, {3, "ui.World"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Set before the page opens, because closing it goes to the scene of this map: 1 is the
        // town, 2 the region, 3 the world.
        client.currentMap = c.map;
        client.myLink.goEventWebView();
        // Gives the scene change time to finish; the current scene's name is checked right after.
        t.loop().advance(300);
        ASSERT_EQ(current(), ui::popup::EventWebView::kSceneName);
        const auto popup = nativeUi().webPopup();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->url(), client.application.server.noticeUrlBtn[0]);
        EXPECT_EQ(popup->contentBounds().x, 20);
        tapAt(ui::popup::eventPageLayout(false).closeArea);
        t.loop().advance(300);
        EXPECT_EQ(current(), c.scene);
        // The web popup is a native view apart from the scene, so the scene change alone does not
        // prove that it is gone.
        EXPECT_FALSE(nativeUi().webPopup());
    }
}

TEST_F(LoginScreensTest, TheOpponentsListAsksForTheStartRegionAndListsNobody) {
    // The user record is filled before the list opens, since the region asked for below has to be
    // known by then.
    client.masterData.update({{"Id", 1}, {"RaceId", 1}, {"Lv", 4}});
    client.myLink.goOtherPCList();
    t.loop().advance(300);
    ASSERT_EQ(current(), ui::popup::OtherPCList::kSceneName);
    // Exactly one request goes out when the scene opens; the answer below is given to it by its
    // index 0.
    ASSERT_EQ(t.posts().posts.size(), 1u);
    EXPECT_EQ(t.posts().posts[0].body, "c=GetRegionMap,7");
    t.posts().answer(0, R"({"ECode":0,"MapPoints":[],"Remain":0})");
    auto* list =
        dynamic_cast<ui::popup::OtherPCList*>(t.loop().scenes().scene(ui::popup::OtherPCList::kSceneName));
    // An answer without map points still counts as a region map, so an empty region is not taken
    // for a missing reply.
    EXPECT_TRUE(list->regionMap());
}

// Screenshots into $UI_SCREENSHOT_DIR when set (to be looked at), else a temporary folder.
TEST_F(LoginScreensTest, TheSplashTheLoginSceneAndTheNoticePageRenderHeadless) {
    auto renderer = platform::SdlRenderer::headless(t.platform().fonts, {960, 640});
    ASSERT_NE(renderer, nullptr);
    // The loop gets a bare pointer while the renderer belongs to this test, so the pointer has to
    // be taken back before the test returns.
    t.loop().setRenderer(renderer.get());
    const char* outDir = std::getenv("UI_SCREENSHOT_DIR");
    const std::filesystem::path dir = outDir ? std::filesystem::path(outDir) : t.platform().dir->path();
    // An ASSERT inside a lambda leaves only the lambda. A picture that cannot be saved fails the
    // test, but the later pictures are still taken and the renderer is still detached at the end.
    const auto shoot = [&](const char* name) {
        t.loop().draw();
        const auto file = dir / name;
        ASSERT_TRUE(platform::saveScreenshot(*renderer, file));
        EXPECT_GT(std::filesystem::file_size(file), 0u);
    };

    t.loop().scenes().gotoScene(ui::Logo::kSceneName);
    t.loop().advance(5000);  // the maker's logo, fading in
    shoot("login_splash.png");
    t.loop().scenes().gotoScene(ui::Login::kSceneName);
    t.loop().advance(100);
    auto* login = dynamic_cast<ui::Login*>(t.loop().scenes().scene(ui::Login::kSceneName));
    // Typed text goes to the field that has the keyboard, so each field gets the focus before its
    // text. The focus takes a shared pointer, which shared_from_this gives as a base type and the
    // cast turns back into a text input.
    for (auto* field : {login->idField(), login->passwordField()}) {
        nativeUi().setKeyboardFocus(
            std::dynamic_pointer_cast<platform::TextInput>(field->shared_from_this()));
        nativeUi().typeText("player01");
    }
    // One more step of the loop before drawing, so that the text typed last is in the picture.
    t.loop().advance(16);
    shoot("login_account.png");
    client.myLink.goCheckOutWebView();
    t.loop().advance(300);
    shoot("login_notice.png");
    // The fixture's loop outlives the local renderer and would otherwise keep a dangling pointer.
    t.loop().setRenderer(nullptr);
}

}  // namespace
