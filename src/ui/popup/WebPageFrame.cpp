/*
 * Computes where the parts of a web page screen lie, builds the display objects around the page
 * and ties a native page to them. The layout comes first, from the device and the screen size;
 * `create` builds the frame with it, and `showPage` then places the native page in the matching
 * page area. That page isn't a child of the group, so removing the group from the display leaves
 * it open until `removePage` is called. A tap on the close area and a page that closes by itself
 * both end in `onClose_`, while `removingPage_` keeps the frame's own removals out of that path.
 */
#include "ui/popup/WebPageFrame.hpp"

#include "libs/enum/DeviceInfo.hpp"
#include "libs/enum/Platform.hpp"
#include "libs/enum/PopupType.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/native/NativeUi.hpp"

namespace ui::popup {

namespace {

constexpr double kFramedPopupDrop = 20;  // framed popups sit this much below the centre
constexpr double kLift = 20;             // and the web page frame this much above them
constexpr double kHiddenAlpha = 0.01;    // invisible, yet hit

// The drop and the lift cancel out, so the panel sits at the exact centre: a 600 high popup on a
// 640 high screen gets y = 20. An unknown popup type gives a panel of size 0 at the centre.
platform::Rect centredPanel(const char* popupType, double screenWidth, double screenHeight) {
    const auto row = libs::enum_::PopupType::make(popupType);
    const double w = row ? row->w : 0, h = row ? row->h : 0;
    return {(screenWidth - w) / 2, (screenHeight - h) / 2 + kFramedPopupDrop - kLift, w, h};
}

// A rectangle that takes every touch and tap reaching it, so nothing under it can be operated.
std::shared_ptr<platform::Shape> blocker(const platform::Rect& box, const platform::Color& fill, double alpha,
                                         std::function<void()> onTap = {}) {
    auto shape = platform::Shape::rect(box.x, box.y, box.width, box.height);
    shape->setFillColor(fill);
    shape->setAlpha(alpha);
    shape->addTouchListener([](const platform::TouchEvent&) { return true; });
    // The tap counts as handled even without an `onTap`, as with the dimmed background, which
    // blocks but does nothing.
    shape->addTapListener([onTap = std::move(onTap)](const platform::TapEvent&) {
        if (onTap) onTap();
        return true;
    });
    return shape;
}

}  // namespace

WebPageLayout webPageLayout(bool iPad, double screenWidth, double screenHeight) {
    WebPageLayout layout;
    // On a 960 wide screen this spans -480 to 1440.
    layout.dim = {-screenWidth / 2, -screenHeight / 2, 2 * screenWidth, 2 * screenHeight};
    layout.panel = centredPanel(iPad ? "WEBVIEWPAD" : "WEBVIEW", screenWidth, screenHeight);
    const double x = layout.panel.x, y = layout.panel.y;
    if (iPad) {
        layout.titleBar = {1000, 67};
        // The close area and the embedded page have fixed coordinates, while the popup page and
        // the title bar are placed from the panel's corner and move with it.
        layout.closeArea = {1095, 170, 70, 70};
        layout.embeddedPage = {0, 30, 1000, 640};
        layout.popupPage = {x, y + 44, 1000, 640};
    } else {
        layout.titleBar = {920, 67};
        layout.closeArea = {880, 40, 60, 60};
        layout.embeddedPage = {10, 42, 920, 534};
        layout.popupPage = {x, y + 45, 920, 534};
    }
    return layout;
}

WebPageLayout webPageLayout(const WebPageContext& context) {
    const platform::Stage& stage = context.loop.stage();
    return webPageLayout(libs::enum_::DeviceInfo::isIPad(context.device.model()), stage.contentWidth(),
                         stage.contentHeight());
}

bool embedsWebPages(const WebPageContext& context) {
    return context.device.platformName() == libs::enum_::Platform::IOS;
}

std::shared_ptr<WebPageFrame> WebPageFrame::create(platform::ImageLibrary& images, platform::NativeUi& ui,
                                                   const WebPageLayout& layout, bool embedded,
                                                   std::function<void()> onClose) {
    // The constructor is private, so `std::make_shared` can't be used here. A shared pointer must
    // own the frame before `showPage` runs, because that calls `shared_from_this`.
    std::shared_ptr<WebPageFrame> frame(new WebPageFrame(ui, layout, embedded));
    frame->onClose_ = std::move(onClose);
    frame->build(images);
    return frame;
}

void WebPageFrame::build(platform::ImageLibrary& images) {
    const platform::Rect& panel = layout_.panel;
    insert(blocker(layout_.dim, {0, 0, 0, 1}, 0.5));

    auto back = platform::Shape::roundedRect(panel.x + 2, panel.y + 2, panel.width - 4, panel.height - 4, 10);
    back->setFillColor(platform::Color::rgb255(214, 180, 104));
    back->setStrokeColor(platform::Color::rgb255(239, 225, 172));
    back->setStrokeWidth(2);
    back->addTapListener([](const platform::TapEvent&) { return true; });
    insert(back);

    auto titleBar =
        platform::Image::create(images, kTitleBarImage, platform::BaseDir::Resource, layout_.titleBar);
    titleBar->setPosition(panel.x, panel.y);
    insert(titleBar);

    // The capture is a plain `this` because the frame owns this shape; a shared pointer would form
    // a cycle and keep the frame alive for good.
    auto close = blocker(layout_.closeArea, {1, 1, 1, 1}, kHiddenAlpha, [this] {
        if (onClose_) onClose_();
    });
    close->setName("close");
    insert(close);
}

void WebPageFrame::showPage(platform::WebViewOptions page) {
    // The old page goes first, since `page_` can refer to one page at a time and would lose track
    // of it.
    removePage();
    const platform::Rect& area = embedded_ ? layout_.embeddedPage : layout_.popupPage;
    page.x = area.x;
    page.y = area.y;
    page.width = area.width;
    page.height = area.height;
    // This replaces any `onClosed` the caller set. The weak pointer lets the page report its
    // closing after the frame is gone without keeping the frame alive.
    page.onClosed =
        [frame = std::weak_ptr<WebPageFrame>(std::static_pointer_cast<WebPageFrame>(shared_from_this()))] {
            auto self = frame.lock();
            if (self && !self->removingPage_ && self->onClose_) self->onClose_();
        };
    page_ = embedded_ ? ui_.newWebView(std::move(page)) : ui_.showWebPopup(std::move(page));
}

void WebPageFrame::removePage() {
    // The flag is up during `close`, so an `onClosed` that runs within that call is ignored.
    // Without it, replacing a page in `showPage` could close the whole screen.
    removingPage_ = true;
    if (auto shown = page_.lock()) shown->close();
    removingPage_ = false;
    page_.reset();
}

}  // namespace ui::popup
