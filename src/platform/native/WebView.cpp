/*
 * Stands in for a web page with a panel that shows the requested address and a close button.
 * Requests and simulated errors go through decide(), which asks the app's listener whether to
 * load. A refusal closes a popup but leaves an embedded view open. Since the listener may itself
 * close the view, state is checked again after it returns.
 */
#include "platform/native/WebView.hpp"

#include "platform/display/Shapes.hpp"
#include "platform/display/Text.hpp"
#include "platform/input/TouchEvent.hpp"
#include "platform/log/Logger.hpp"
#include "platform/native/ExternalUrl.hpp"

namespace platform {

namespace {

const Logger& log() {
    static const Logger logger("native");
    return logger;
}

// Prefix that shows which directory a relative address belongs to, as in "resource:index.html";
// without a base directory it is empty.
const char* baseName(const std::optional<DirectoryKind>& base) {
    if (!base) return "";
    switch (*base) {
        case DirectoryKind::Resource:
            return "resource:";
        case DirectoryKind::Documents:
            return "documents:";
        case DirectoryKind::Temporary:
            break;
    }
    return "temporary:";
}

}  // namespace

std::shared_ptr<WebView> WebView::create(FontLibrary& fonts, WebViewOptions options, bool isPopup) {
    auto view = std::shared_ptr<WebView>(new WebView(std::move(options), isPopup));
    view->build(fonts);
    return view;
}

void WebView::build(FontLibrary& fonts) {
    setPosition(options_.x, options_.y);
    const double width = options_.width, height = options_.height;
    auto page = Shape::rect(0, 0, width, height);
    page->setFillColor(options_.hasBackground ? Color{1, 1, 1, 1} : Color{0.9, 0.9, 0.9, 0.5});
    // The page takes touches and taps so that they don't reach objects beneath the view.
    page->addTouchListener([](const TouchEvent&) { return true; });
    page->addTapListener([](const TapEvent&) { return true; });
    insert(page);
    auto bar = Shape::rect(0, 0, width, kBarHeight);
    bar->setFillColor({0.85, 0.85, 0.88, 1});
    insert(bar);
    address_ = Text::create(fonts, {.size = 13, .color = {0.2, 0.2, 0.2, 1}});
    address_->setPosition(6, (kBarHeight - address_->height()) / 2);
    insert(address_);
    auto note = Text::create(fonts, {.text = "web page (shown by the desktop as its address)",
                                     .size = 13,
                                     .width = width,
                                     .align = TextAlign::Center,
                                     .color = {0.5, 0.5, 0.5, 1}});
    note->setPosition(0, (height - note->height()) / 2);
    insert(note);

    const Rect box = closeBox();
    auto close = Shape::rect(box.x, box.y, box.width, box.height);
    close->setFillColor({0.75, 0.3, 0.3, 1});
    // The view owns this shape, so a plain this is enough here; a shared pointer would form a
    // cycle and keep the view alive.
    close->addTapListener([this](const TapEvent&) {
        this->close();
        return true;
    });
    // Inserted after the bar, which covers the same corner.
    insert(close);
    auto cross =
        Text::create(fonts, {.text = "X", .size = 16, .width = box.width, .align = TextAlign::Center});
    cross->setPosition(box.x, box.y + (box.height - cross->height()) / 2);
    insert(cross);
    setMask(Mask{{width, height}});
}

Rect WebView::closeBox() const {
    // A square as high as the bar, at its right end.
    return {options_.width - kBarHeight, 0, kBarHeight, kBarHeight};
}

bool WebView::decide(const WebRequestEvent& event) {
    // Without a listener, every request is allowed.
    const bool load = options_.listener ? options_.listener(event) : true;
    if (!load && popup_) close();
    return load;
}

bool WebView::request(const std::string& url) {
    if (isRemoved()) return false;
    log().debug("web request", addressWithoutQuery(url));
    // The listener is given the full address, while the log and the bar get the shortened one.
    if (!decide({url, std::nullopt, ""})) return false;
    // The listener allowed the load but closed the view, so the address and bar are left as they
    // were.
    if (isRemoved()) return true;
    url_ = url;
    address_->setText(baseName(options_.baseDir) + addressWithoutQuery(url));
    return true;
}

void WebView::simulateError(int code, const std::string& message) {
    // Reports the error against the last accepted address, through the same path as a request, so
    // a listener's refusal closes a popup here as well.
    if (!isRemoved()) decide({url_, code, message});
}

void WebView::close() {
    if (isRemoved()) return;
    // Removal may release the last other reference, and options_ is still needed afterwards.
    auto keepAlive = shared_from_this();
    // Removing before the callback means that a close() from inside onClosed returns at once, so
    // the callback isn't run again.
    removeSelf();
    if (options_.onClosed) options_.onClosed();
}

}  // namespace platform
