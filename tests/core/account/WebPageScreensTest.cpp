#include <gtest/gtest.h>

#include "ClientHooks.hpp"
#include "config.hpp"
#include "core/account/QueryFields.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/utils/myLink.hpp"
#include "platform/bridge/RecordingNativeBridge.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/log/LogCapture.hpp"
#include "platform/log/LogLevel.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/native/DesktopNativeUi.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/ImageLibrary.hpp"
#include "ui/MasterData.hpp"
#include "ui/popup/NativeWebView.hpp"
#include "ui/popup/TolvarWebView.hpp"
#include "ui/var/TolvarPlatformInfo.hpp"

namespace {

using ui::popup::TolvarWebView;
using ui::var::TolvarPlatformInfo;

constexpr const char* kToken = "token-secret-9";

class WebPageScreensTest : public ::testing::Test {
  protected:
    WebPageScreensTest() {
        application.server.platform = "https://platform.example/page";
        device.setPlatformName("Android");
        device.setModel("Phone X");
        info.authToken = kToken;
        info.requestType = TolvarPlatformInfo::kRequestHome;
        loop.scenes().registerScene("ui.Town", [] { return std::make_unique<platform::Scene>(); });
        loop.scenes().registerScene(TolvarWebView::kSceneName, [this] {
            return std::make_unique<TolvarWebView>(
                ui::popup::WebPageContext{loop, images, nativeUi, device,
                                          [this](int effect) { sounds.push_back(effect); }},
                info);
        });
        loop.scenes().gotoScene("ui.Town");
        loop.advance(0);
        platform::setMinimumLogLevel(platform::LogLevel::Debug);  // page errors are debug lines
    }
    ~WebPageScreensTest() override { platform::setMinimumLogLevel(savedLevel); }

    TolvarWebView& scene() {
        return *static_cast<TolvarWebView*>(loop.scenes().scene(TolvarWebView::kSceneName));
    }
    void openScene() {
        myLink.goTolvarWebView();
        loop.advance(TolvarWebView::kCloseFadeMs);
    }
    void tap(double x, double y) {
        loop.postTouch(platform::TouchPhase::Began, 1, x, y);
        loop.postTouch(platform::TouchPhase::Ended, 1, x, y);
        loop.runFrame();
    }
    void tapClose() {
        const platform::Rect& box = scene().frame()->layout().closeArea;
        tap(box.x + box.width / 2, box.y + 10);  // above the page
    }

    const platform::LogLevel savedLevel = platform::minimumLogLevel();
    platform::ManualClock clock;
    platform::EventLoop loop{clock, 960, 640};
    platform::FontLibrary fonts;
    platform::ImageLibrary images{{CLIENT_SOURCE_DIR, "", ""}};
    platform::DesktopNativeUi nativeUi{loop, fonts};
    platform::DeviceInfo device;
    ClientHooks hooks;
    ui::MasterData masterData{loop.timers(), clock, hooks};
    config::Application application;
    TolvarPlatformInfo info{application, device, masterData};
    libs::utils::MyLink myLink{loop.scenes(), device, loop.lifetimes()};
    std::vector<int> sounds;
};

TEST_F(WebPageScreensTest, ThePlatformPageOpensInAPopupInsideTheFrameAndCloseReturnsToTheMap) {
    platform::LogCapture logs;
    openScene();
    ASSERT_EQ(loop.scenes().currentSceneName(), TolvarWebView::kSceneName);
    auto page = nativeUi.webPopup();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->url(), info.markRequestUrl());
    EXPECT_DOUBLE_EQ(page->x(), 20);
    EXPECT_DOUBLE_EQ(page->y(), 65);
    EXPECT_DOUBLE_EQ(page->width(), 920);

    tapClose();
    EXPECT_EQ(sounds, std::vector<int>{libs::enum_::EffectType::C_CLOSE});
    loop.advance(TolvarWebView::kCloseFadeMs);
    EXPECT_EQ(loop.scenes().currentSceneName(), "ui.Town");
    EXPECT_EQ(nativeUi.webPopup(), nullptr) << "leaving the scene closes the page";
    for (const auto& line : logs.lines()) EXPECT_EQ(line.line.find(kToken), std::string::npos) << line.line;
}

TEST_F(WebPageScreensTest, EachEntryShowsThePageOfTheCurrentWebViewType) {
    openScene();
    tapClose();
    loop.advance(TolvarWebView::kCloseFadeMs);

    info.webViewType = TolvarPlatformInfo::kResourcePage;
    info.requestUrl = "res/event/index.html";
    openScene();
    auto page = nativeUi.webPopup();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->url(), "res/event/index.html");

    tapClose();  // the close area works on every entry
    loop.advance(TolvarWebView::kCloseFadeMs);
    EXPECT_EQ(loop.scenes().currentSceneName(), "ui.Town");
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(WebPageScreensTest, ThePageRefusesOnlyTheCloseSchemeAndKeepsLoadingAfterErrors) {
    openScene();
    auto page = nativeUi.webPopup();
    ASSERT_NE(page, nullptr);
    platform::LogCapture logs;
    page->simulateError(-1009, "offline");
    EXPECT_TRUE(logs.contains("offline"));
    EXPECT_TRUE(page->simulateRequest("https://platform.example/next"));
    EXPECT_FALSE(page->simulateRequest(std::string(ui::popup::kCloseRequestScheme) + "done"));

    loop.advance(TolvarWebView::kCloseFadeMs);  // the popup closed itself, and the screen with it
    EXPECT_EQ(loop.scenes().currentSceneName(), "ui.Town");
}

TEST_F(WebPageScreensTest, ThePagesOwnCloseMarkClosesTheWholeScreen) {
    openScene();
    auto page = nativeUi.webPopup();
    ASSERT_NE(page, nullptr);
    const platform::Rect mark = page->closeBox();
    const platform::Point at =
        page->stageTransform().apply({mark.x + mark.width / 2, mark.y + mark.height / 2});
    tap(at.x, at.y);
    EXPECT_EQ(nativeUi.webPopup(), nullptr);
    loop.advance(TolvarWebView::kCloseFadeMs);
    EXPECT_EQ(loop.scenes().currentSceneName(), "ui.Town") << "no empty frame is left behind";
    EXPECT_EQ(sounds, std::vector<int>{libs::enum_::EffectType::C_CLOSE});

    openScene();  // and it opens again with its page
    EXPECT_NE(nativeUi.webPopup(), nullptr);
}

TEST_F(WebPageScreensTest, OnIosThePageIsEmbeddedAndRemovedOnExit) {
    device.setPlatformName("iPhone OS");
    openScene();
    EXPECT_EQ(nativeUi.webPopup(), nullptr);
    auto page = scene().frame()->page();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isPopup());
    EXPECT_DOUBLE_EQ(page->x(), 10);
    EXPECT_DOUBLE_EQ(page->y(), 42);
    tapClose();
    loop.advance(TolvarWebView::kCloseFadeMs);
    EXPECT_TRUE(page->isRemoved());
}

TEST_F(WebPageScreensTest, TheTabletFrameUsesTheLargePanel) {
    const auto layout = ui::popup::webPageLayout(true, 1331.2, 998.4);
    EXPECT_DOUBLE_EQ(layout.panel.x, 165.6);
    EXPECT_DOUBLE_EQ(layout.panel.y, 146.7);
    EXPECT_DOUBLE_EQ(layout.popupPage.y, 146.7 + 44);
    EXPECT_DOUBLE_EQ(layout.popupPage.width, 1000);
}

TEST_F(WebPageScreensTest, TheNativeWebViewUsesTheBridgeOnAndroidAndTheSceneElsewhere) {
    platform::RecordingNativeBridge bridge;
    ui::popup::NativeWebView(info, device, &bridge, myLink).webView();
    ASSERT_EQ(bridge.callsNamed("webView").size(), 1u);
    EXPECT_EQ(bridge.callsNamed("webView")[0].args[0], info.markRequestUrl());
    platform::LogCapture logs;
    EXPECT_TRUE(bridge.answerWebView("closed"));
    EXPECT_TRUE(logs.contains("closed"));

    info.webViewType = TolvarPlatformInfo::kAddressWithBackground;
    info.requestUrl = "https://event.example/page";
    ui::popup::NativeWebView(info, device, &bridge, myLink).webView();
    EXPECT_EQ(bridge.callsNamed("webView").back().args[0], "https://event.example/page");
    EXPECT_EQ(loop.scenes().currentSceneName(), "ui.Town");

    ui::popup::NativeWebView(info, device, nullptr, myLink).webView();
    loop.advance(TolvarWebView::kCloseFadeMs);
    EXPECT_EQ(loop.scenes().currentSceneName(), TolvarWebView::kSceneName);
    EXPECT_EQ(bridge.callsNamed("webView").size(), 2u);
}

TEST_F(WebPageScreensTest, OnIosTheNativeWebViewOpensTheScene) {
    device.setPlatformName("iPhone OS");
    platform::RecordingNativeBridge bridge;
    ui::popup::NativeWebView(info, device, &bridge, myLink).webView();
    loop.advance(TolvarWebView::kCloseFadeMs);
    EXPECT_EQ(loop.scenes().currentSceneName(), TolvarWebView::kSceneName);
    EXPECT_TRUE(bridge.calls().empty());
}

}  // namespace
