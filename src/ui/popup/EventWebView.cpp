/*
 * Shows a web page inside a popup frame and leads back to the map when either of them closes.
 * refresh() opens the native page, and stopRunning() or goBack() take it down through closePage().
 * The page's own close hook closes the scene, so `closingPage_` separates a close started here
 * from one started by the page.
 */
#include "ui/popup/EventWebView.hpp"

#include "config.hpp"
#include "libs/utils/myLink.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/native/NativeUi.hpp"
#include "platform/net/UrlEncoding.hpp"
#include "ui/popup/WebPageFrame.hpp"

namespace ui::popup {

namespace {

constexpr double kHiddenAlpha = 0.01;  // invisible, yet hit
// Values of `currentMap`; goBack() treats other numbers as the world map.
constexpr int kTown = 1, kRegion = 2;

}  // namespace

EventPageLayout eventPageLayout(bool iPad) {
    // The page starts where the title bar ends: 0 + 65 here, 20 + 65 = 85 in the other layout.
    if (iPad) return {{0, 0, 1000, 65}, {1095, 170, 70, 70}, {0, 65, 1000, 640}};
    return {{20, 20, 920, 65}, {900, 20, 60, 60}, {20, 85, 920, 535}};
}

EventWebView::EventWebView(const control::ControlContext& controls, platform::NativeUi& ui,
                           const config::Application& application, libs::utils::MyLink& myLink,
                           std::function<int()> currentMap)
    : control::PopupScene(controls, "EVENTVIEW", {.closeButton = false}),
      ui_(ui),
      application_(application),
      myLink_(myLink),
      currentMap_(std::move(currentMap)),
      layout_(eventPageLayout(controls.isIPad)) {}

void EventWebView::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    frame.setY(frame.y() - kLift);
    const auto& images = context().images;
    platform::Rect bar = layout_.titleBar;
    if (context().isIPad) {
        bar.x = frame.getPos().x;
        bar.y = frame.getPos().y;
    }
    frame.insert(images.newImage(kTitleBar, bar.x, bar.y, bar.width, bar.height));
    const auto& c = layout_.closeArea;
    // The scene is made without the frame's close button, so this nearly transparent area takes
    // the closing tap.
    auto close = platform::Shape::rect(c.x, c.y, c.width, c.height);
    close->setAlpha(kHiddenAlpha);
    close->addTapListener([this](const platform::TapEvent&) {
        this->close();
        return true;
    });
    frame.insert(close);
}

void EventWebView::refresh(control::BasePopup&, const platform::SceneParams&) {
    // `target` counts from 1, so target 1 reads entry 0. The index is not checked here: it must
    // lie between 1 and the number of addresses.
    const std::string& address =
        application_.server.noticeUrlBtn[static_cast<std::size_t>(application_.target - 1)];
    log_.debug("show page", platform::urlForLog(address));
    platform::WebViewOptions page;
    page.x = layout_.page.x;
    page.y = layout_.page.y;
    page.width = layout_.page.width;
    page.height = layout_.page.height;
    page.url = address;
    page.hasBackground = false;
    // Captures a copy of the logger instead of `this`, so it does not depend on the scene's
    // lifetime. Errors and requests with the close scheme answer false, other requests true.
    page.listener = [log = log_](const platform::WebRequestEvent& event) {
        if (event.errorCode) {
            log.debug("page error", {{"code", *event.errorCode}, {"message", event.errorMessage}});
            return false;
        }
        return !event.url.starts_with(kCloseRequestScheme);
    };
    // The weak pointer is tested before any member is touched, because the page may report its end
    // after the scene is gone.
    page.onClosed = [this, alive = std::weak_ptr<int>(alive_)] {
        if (!alive.expired() && !closingPage_) close();
    };
    page_ = platform::Ref<platform::WebView>(ui_.showWebPopup(std::move(page)));
}

void EventWebView::stopRunning(control::BasePopup&) {
    closePage();
}

void EventWebView::closePage() {
    // Closing the page can run its `onClosed` at once; the flag keeps that call from closing the
    // scene a second time.
    closingPage_ = true;
    if (auto shown = page_.lock()) shown->close();
    closingPage_ = false;
    page_.reset();
}

void EventWebView::goBack() {
    // The native page goes before the map opens. Without a `currentMap` function the player
    // returns to the town.
    closePage();
    const int map = currentMap_ ? currentMap_() : kTown;
    if (map == kTown)
        myLink_.goTownFade();
    else if (map == kRegion)
        myLink_.goRegionFade();
    else
        myLink_.goWorld();
}

}  // namespace ui::popup
