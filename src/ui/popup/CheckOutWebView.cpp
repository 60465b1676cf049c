/*
 * Shows a notice page in a web frame and runs the login check when the player closes it. create
 * builds the frame, enter loads the page into it with a listener that rules on each request, and
 * exit or close takes the page away. closed_ links these steps: once set, no page is loaded and a
 * further close does nothing until create runs again.
 */
#include "ui/popup/CheckOutWebView.hpp"

#include "config.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/utils/AuthCheck.hpp"
#include "libs/utils/ServerNotificationUtil.hpp"
#include "platform/native/NativeUi.hpp"
#include "platform/net/UrlEncoding.hpp"
#include "ui/control/PopupScene.hpp"

namespace ui::popup {

platform::WebRequestListener noticeRequestListener(platform::NativeUi& ui, const platform::Logger& log) {
    // The logger is copied but ui is held by reference, so it must outlive the listener.
    return [&ui, log](const platform::WebRequestEvent& event) {
        if (event.errorCode) {
            log.error("page error", {{"code", *event.errorCode}, {"message", event.errorMessage}});
            return false;
        }
        log.debug("urlRequest", platform::urlForLog(event.url));
        if (event.url.starts_with(kCloseRequestScheme)) return false;
        if (event.url.find("market://") != std::string::npos) {
            ui.openUrl(event.url);
            return false;
        }
        return true;
    };
}

void CheckOutWebView::create(platform::Group& view, const platform::SceneParams&) {
    closed_ = false;
    auto frame = WebPageFrame::create(context_.images, context_.ui, webPageLayout(context_),
                                      embedsWebPages(context_), [this] { close(); });
    view.insert(frame);
    // The frame is locked at each use, and a frame that is gone is skipped.
    frame_ = frame;
}

void CheckOutWebView::willEnter(platform::Group&, const platform::SceneParams&) {
    control::liftView(view());
}

void CheckOutWebView::enter(platform::Group&, const platform::SceneParams&) {
    auto frame = frame_.lock();
    if (!frame || closed_) return;
    platform::WebViewOptions page;
    page.url = application_.noticeUrl() + "?" + libs::utils::processorSecondsText();
    if (!embedsWebPages(context_)) {
        page.baseDir = platform::DirectoryKind::Resource;
        page.hasBackground = false;
    }
    page.listener = noticeRequestListener(context_.ui, log_);
    frame->showPage(std::move(page));
}

void CheckOutWebView::exit(platform::Group&) {
    // Leaving the scene removes the page without the login check, which belongs to close alone.
    if (auto frame = frame_.lock()) frame->removePage();
}

void CheckOutWebView::close() {
    if (closed_) return;
    // Set before the effect and the check, so a repeated tap cannot run either twice.
    closed_ = true;
    if (context_.playEffect) context_.playEffect(libs::enum_::EffectType::C_CLOSE);
    if (auto frame = frame_.lock()) frame->removePage();
    authCheck_.loginCheckOnce();
}

}  // namespace ui::popup
