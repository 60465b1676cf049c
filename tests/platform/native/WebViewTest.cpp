/*
 * Tests web popups and web views, whose listener returns true to let a request through and false
 * to refuse it. A refusal closes a popup but leaves a web view open at its old address. The first
 * request comes on the next frame, while simulated ones are answered within the call. The last
 * test covers addresses handed to the system and the exit hook.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/LogCapture.hpp"
#include "platform/native/NativeUiFixture.hpp"

namespace platform {
namespace {

class WebViewTest : public testing::NativeUiFixture {
  protected:
    // Refuses the close scheme, hands store links to the system and refuses them, refuses errors.
    WebViewOptions page(std::string url) {
        WebViewOptions options;
        options.x = 20;
        options.y = 65;
        options.width = 920;
        options.height = 534;
        options.url = std::move(url);
        options.listener = [this](const WebRequestEvent& e) {
            requests.push_back(e);
            // Page errors arrive through this listener too, and the error code tells them from
            // requests.
            if (e.errorCode) return false;
            if (e.url.starts_with("corona:close")) return false;
            if (e.url.find("market://") != std::string::npos) {
                ui.openUrl(e.url);
                return false;
            }
            return true;
        };
        options.onClosed = [this] { ++closed; };
        return options;
    }
    std::vector<WebRequestEvent> requests;
    int closed = 0;
};

TEST_F(WebViewTest, APopupAsksForItsAddressOnTheNextFrameAndClosesWhenItRefusesARequest) {
    LogCapture logs;
    auto popup = ui.showWebPopup(page("https://notice.example/event?authToken=s3cret"));
    EXPECT_TRUE(requests.empty());
    loop.runFrame();
    ASSERT_EQ(requests.size(), 1u);
    // url() keeps the full address with its query; the address bar and the log must not show that
    // part.
    EXPECT_EQ(popup->url(), "https://notice.example/event?authToken=s3cret");
    EXPECT_NE(drawn().findText("https://notice.example/event"), nullptr);
    EXPECT_EQ(drawn().findText("s3cret"), nullptr) << "the address bar leaves out the query";

    EXPECT_TRUE(popup->simulateRequest("https://notice.example/next"));
    EXPECT_EQ(popup->url(), "https://notice.example/next");
    // The listener passes the link to openUrl() and then returns false, and that refusal is what
    // closes the popup.
    EXPECT_FALSE(popup->simulateRequest("market://details?id=game"));
    EXPECT_EQ(ui.openedUrls(), std::vector<std::string>{"market://details?id=game"});
    EXPECT_TRUE(popup->isRemoved());
    EXPECT_EQ(ui.webPopup(), nullptr);
    EXPECT_EQ(closed, 1);
    for (const auto& line : logs.lines()) EXPECT_EQ(line.line.find("s3cret"), std::string::npos) << line.line;
}

TEST_F(WebViewTest, AWebViewStaysWhenItRefusesAndReportsPageErrors) {
    auto view = ui.newWebView(page("index.html"));
    loop.runFrame();
    EXPECT_FALSE(view->simulateRequest("corona:close"));
    EXPECT_FALSE(view->isRemoved());
    EXPECT_EQ(view->url(), "index.html");
    view->simulateError(-1009, "offline");
    // The three are the first address, the refused close request and the error.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].errorCode, -1009);
    EXPECT_EQ(requests[2].errorMessage, "offline");
}

TEST_F(WebViewTest, TheCloseControlClosesTheView) {
    auto view = ui.showWebPopup(page("https://a.example/"));
    loop.runFrame();
    const Rect box = view->closeBox();
    // The box is relative to the view, so the view's position is added to get the stage
    // coordinates that a tap needs.
    tapCentreOf({box.x + view->x(), box.y + view->y(), box.width, box.height});
    EXPECT_TRUE(view->isRemoved());
    EXPECT_EQ(closed, 1);
    // The popup has already gone, so cancelling must not call onClosed a second time.
    ui.cancelWebPopup();
    EXPECT_EQ(closed, 1);
}

TEST_F(WebViewTest, ANewPopupReplacesTheOldOne) {
    auto first = ui.showWebPopup(page("https://a.example/"));
    // No frame has run yet, so the first popup is replaced before it has asked for its address.
    auto second = ui.showWebPopup(page("https://b.example/"));
    EXPECT_TRUE(first->isRemoved());
    EXPECT_EQ(ui.webPopup(), second);
}

TEST_F(WebViewTest, ExternalAddressesAreRecordedWithoutRunningAnythingAndExitRunsTheHook) {
    EXPECT_TRUE(ui.openUrl("https://store.example/app"));
    EXPECT_FALSE(ui.openUrl(""));
    // An address with a line break is refused and, like the empty one, not recorded.
    EXPECT_FALSE(ui.openUrl("https://a.example/\n; rm -rf ~"));
    EXPECT_EQ(ui.openedUrls(), std::vector<std::string>{"https://store.example/app"});

    bool exited = false;
    // Without a hook the call has to return, or the test could not go on to set one.
    ui.exitProcess();
    ui.setExitHook([&] { exited = true; });
    ui.exitProcess();
    EXPECT_TRUE(exited);
}

}  // namespace
}  // namespace platform
