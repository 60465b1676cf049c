// The splash on the manual clock and the event-notice page's close.
#include <regex>

#include "Main.hpp"
#include "e2e/login/LoginFixture.hpp"
#include "libs/enum/EffectType.hpp"
#include "ui/Login.hpp"
#include "ui/Logo.hpp"
#include "ui/popup/CheckOutWebView.hpp"

namespace {

using logintest::LoginRoadTest;
using ui::Logo;
using ui::popup::CheckOutWebView;

struct SplashTest : LoginRoadTest {
    Logo& logo() { return *dynamic_cast<Logo*>(scenes().scene(Logo::kSceneName)); }
    double alphaOf(int position) {
        const platform::Image* image = logo().logo(position);
        return image ? image->alpha() : -1;
    }
    // The time (since the start) at which the jingle started, or -1.
    int64_t jingleAt = -1;
    int64_t started = 0;
    void advanceWatchingJingle(int64_t ms) {
        for (int64_t t = 0; t < ms; t += platform::EventLoop::kFrameMs) {
            advance(platform::EventLoop::kFrameMs);
            if (jingleAt < 0)
                for (const auto& start : e2e.platform().audio.starts())
                    if (start.clip == libs::enum_::EffectType::kDovikFile)
                        jingleAt = e2e.loop().nowMs() - started;
        }
    }
    void startSplash() {
        e2e.platform().audio.clearRecords();
        started = e2e.loop().nowMs();
        Main main(client);
        main.run();
        advance(0);
    }
};

TEST_F(SplashTest, MessengerEditionShowsBothLogosThenTheNoticePage) {
    poseAs(5, 5);
    startSplash();
    ASSERT_EQ(current(), Logo::kSceneName);
    advanceWatchingJingle(500);
    EXPECT_NEAR(alphaOf(1), 0.5, 0.05);  // fading in
    EXPECT_EQ(alphaOf(2), 0);
    advanceWatchingJingle(1500);
    EXPECT_EQ(alphaOf(1), 1);  // holding
    advanceWatchingJingle(1500);
    EXPECT_NEAR(alphaOf(1), 0.5, 0.05);  // fading out
    EXPECT_EQ(jingleAt, -1);
    advanceWatchingJingle(1000);
    EXPECT_EQ(alphaOf(1), 0);
    EXPECT_NEAR(static_cast<double>(jingleAt), 4000, 40);
    advanceWatchingJingle(1500);
    EXPECT_EQ(alphaOf(2), 1);  // holding
    advance(1500);
    EXPECT_EQ(current(), Logo::kSceneName);
    advance(800);
    EXPECT_EQ(current(), CheckOutWebView::kSceneName);
}

TEST_F(SplashTest, OtherStoresShowTheMakersLogoAloneAndGoToTheLoginCheck) {
    poseAs(1, 5);
    startSplash();
    EXPECT_EQ(alphaOf(1), -1);  // no messenger logo
    advanceWatchingJingle(500);
    EXPECT_NEAR(alphaOf(2), 0.5, 0.05);
    EXPECT_LT(jingleAt, 40);
    ASSERT_GE(jingleAt, 0);
    advance(3700);
    // No notice page for this store: the login check runs at once, and without a stored login it opens the
    // account login.
    ASSERT_TRUE(runUntil([&] { return current() == ui::Login::kSceneName; }));
    EXPECT_EQ(sent("GetVerC").size(), 1u);
}

TEST_F(SplashTest, ATapSkipsToTheNextLogoAndATapOnTheLastEndsTheSplash) {
    poseAs(5, 5);
    startSplash();
    advanceWatchingJingle(2000);
    ASSERT_EQ(alphaOf(1), 1);
    tapAt(480, 320);
    EXPECT_EQ(alphaOf(1), 0);  // gone at once
    advanceWatchingJingle(500);
    EXPECT_GT(alphaOf(2), 0.3);  // the maker's logo fades in, the jingle with it
    EXPECT_NEAR(static_cast<double>(jingleAt), 2000, 60);
    tapAt(10, 10);
    advance(300);
    EXPECT_EQ(current(), CheckOutWebView::kSceneName);
}

TEST_F(SplashTest, SimulatorStartsAtTheAccountLoginWithoutSplashOrLoginCheck) {
    e2e.platform().device.setEnvironment("simulator");
    Main main(client);
    main.run();
    advance(100);
    EXPECT_EQ(current(), ui::Login::kSceneName);
    advance(10'000);
    EXPECT_TRUE(sent("GetVerC").empty());
}

struct NoticePageTest : LoginRoadTest {
    CheckOutWebView* page() {
        return dynamic_cast<CheckOutWebView*>(scenes().scene(CheckOutWebView::kSceneName));
    }
    void tapClose() {
        CheckOutWebView* shown = page();
        ASSERT_TRUE(shown && shown->frame()) << "no notice page to close";
        // The upper part: the page's own view covers the lower part of the close area.
        const platform::Rect area = shown->frame()->layout().closeArea;
        tapAt(area.x + area.width / 2, area.y + 10);
    }
};

TEST_F(NoticePageTest, ShowsTheStoresPageWithAFreshQueryAndItsFirstCloseRunsTheLoginCheckOnce) {
    poseAs(5, 5);
    client.myLink.goCheckOutWebView();
    advance(300);
    ASSERT_EQ(current(), CheckOutWebView::kSceneName);
    {
        const auto popup = nativeUi().webPopup();
        ASSERT_TRUE(popup);
        const std::string& url = popup->url();
        EXPECT_EQ(url.substr(0, url.find('?')), client.application.noticeUrl());
        EXPECT_TRUE(std::regex_match(url.substr(url.find('?')), std::regex(R"(\?[0-9]+\.[0-9]+)"))) << url;
    }

    // The login check's first command waits at the server, so the page is still there for a second tap.
    e2e.holdReply("GetVerC");
    e2e.platform().audio.clearRecords();
    tapClose();
    EXPECT_FALSE(nativeUi().webPopup());
    ASSERT_FALSE(e2e.platform().audio.starts().empty());
    EXPECT_EQ(e2e.platform().audio.starts().back().clip,
              *libs::enum_::EffectType::soundFile(libs::enum_::EffectType::C_CLOSE));
    e2e.platform().audio.clearRecords();
    tapClose();  // the close area of this page has acted
    EXPECT_TRUE(e2e.platform().audio.starts().empty());
    e2e.releaseReplies();
    ASSERT_TRUE(runUntil([&] { return current() == ui::Login::kSceneName; }));

    // A second page instance closes without a second check.
    client.myLink.goCheckOutWebView();
    advance(300);
    tapClose();
    advance(500);
    EXPECT_EQ(sent("GetVerC").size(), 1u);
}

TEST_F(NoticePageTest, ThePagesOwnCloseMarkClosesTheWholePageOnce) {
    poseAs(5, 5);
    client.myLink.goCheckOutWebView();
    advance(300);
    const auto popup = nativeUi().webPopup();
    ASSERT_TRUE(popup);
    const platform::Rect mark = popup->closeBox();
    const platform::Point at =
        popup->stageTransform().apply({mark.x + mark.width / 2, mark.y + mark.height / 2});
    tapAt(at.x, at.y);
    EXPECT_FALSE(nativeUi().webPopup());
    ASSERT_TRUE(runUntil([&] { return current() == ui::Login::kSceneName; })) << "no empty frame is left";
    advance(500);
    EXPECT_EQ(sent("GetVerC").size(), 1u);
}

}  // namespace
