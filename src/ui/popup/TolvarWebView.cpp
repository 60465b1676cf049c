/*
 * Puts one web page into a frame for as long as its scene is on screen. The frame is built once
 * with the view, the page is put into it on entry and taken out on exit, and the close area runs
 * `close`. `returnTo_` links entry and close: it is set before the page is shown and read when the
 * player leaves. `frame_` must be locked before use and may come back empty.
 */
#include "ui/popup/TolvarWebView.hpp"

#include "libs/enum/EffectType.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/net/UrlEncoding.hpp"
#include "ui/var/TolvarPlatformInfo.hpp"

namespace ui::popup {

using var::TolvarPlatformInfo;

namespace {

// Refuses the close scheme; a page error is only logged and the page stays.
platform::WebRequestListener requestListener(const platform::Logger& log) {
    // The logger is captured by value, so the listener needs nothing from the scene. The error
    // test comes first: an error event is accepted whatever its url.
    return [log](const platform::WebRequestEvent& event) {
        if (event.errorCode) {
            log.debug("page error", {{"code", *event.errorCode}, {"message", event.errorMessage}});
            return true;
        }
        return !event.url.starts_with(kCloseRequestScheme);
    };
}

}  // namespace

void TolvarWebView::create(platform::Group& view, const platform::SceneParams&) {
    auto frame = WebPageFrame::create(context_.images, context_.ui, webPageLayout(context_),
                                      embedsWebPages(context_), [this] { close(); });
    view.insert(frame);
    frame_ = frame;
}

void TolvarWebView::willEnter(platform::Group& view, const platform::SceneParams&) {
    returnTo_ = context_.loop.scenes().currentSceneName();
    view.toFront();  // above the map and the HUD
}

void TolvarWebView::enter(platform::Group&, const platform::SceneParams&) {
    auto frame = frame_.lock();
    if (!frame) return;
    const auto address = info_.pageAddress();
    // Without an address the scene stays open with an empty frame, and the close area still works.
    if (!address) {
        log_.warn("no page address for the web view type", info_.webViewType);
        return;
    }
    log_.debug("show page", platform::urlForLog(*address));
    platform::WebViewOptions page;
    page.url = *address;
    if (info_.webViewType == TolvarPlatformInfo::kResourcePage) {
        page.baseDir = platform::DirectoryKind::Resource;
        page.hasBackground = false;
    }
    page.listener = requestListener(log_);
    frame->showPage(std::move(page));
}

void TolvarWebView::exit(platform::Group&) {
    if (auto frame = frame_.lock()) frame->removePage();
}

void TolvarWebView::close() {
    if (context_.playEffect) context_.playEffect(libs::enum_::EffectType::C_CLOSE);
    // With no name noted there is nowhere to go, so the page stays open.
    if (returnTo_.empty()) {
        log_.warn("no scene to return to");
        return;
    }
    context_.loop.scenes().gotoScene(returnTo_, platform::SceneEffect::Fade, kCloseFadeMs);
}

}  // namespace ui::popup
