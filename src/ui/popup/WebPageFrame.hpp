#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/display/Group.hpp"
#include "platform/native/WebView.hpp"

namespace platform {
class DeviceInfo;
class EventLoop;
class ImageLibrary;
class NativeUi;
}  // namespace platform

namespace ui::popup {

// Addresses of this scheme are a page's request to be closed: the page screens refuse them.
inline constexpr std::string_view kCloseRequestScheme = "vktclose:";

// What a web page screen is built with.
struct WebPageContext {
    platform::EventLoop& loop;
    platform::ImageLibrary& images;
    platform::NativeUi& ui;
    const platform::DeviceInfo& device;
    std::function<void(int effect)> playEffect;  // a sound of the effect player
};

// Where the parts of the web page frame lie, in screen content coordinates.
struct WebPageLayout {
    platform::Rect dim;           // half a screen beyond every edge
    platform::Rect panel;         // the popup panel box, 20 above the centred place of a framed popup
    platform::Size titleBar;      // at the panel's top-left corner
    platform::Rect closeArea;     // over the right end of the title bar
    platform::Rect embeddedPage;  // the page area of an embedded web view (iOS)
    platform::Rect popupPage;     // the page area of a web popup (elsewhere)
};

// The phone layout, or the tablet one, on a screen of that content size.
WebPageLayout webPageLayout(bool iPad, double screenWidth, double screenHeight);
// The layout for the device and screen of the context.
WebPageLayout webPageLayout(const WebPageContext& context);
// True where the page is an embedded web view (iOS) rather than a web popup.
bool embedsWebPages(const WebPageContext& context);

// The frame the web page screens share: a dimmed screen, the panel with its title bar, an invisible close
// area over the title bar's right end, and the page itself, a native web view (embedded on iOS, a web popup
// elsewhere) that lives beside the display tree and is removed with `removePage`. A page that closes itself
// (its own close control, a refused request) closes the frame's screen as the close area does.
class WebPageFrame : public platform::Group {
  public:
    static constexpr const char* kTitleBarImage = "res/image/ui/webview_titlebar.jpg";

    // `onClose` runs on every tap of the close area and when the page closed itself.
    static std::shared_ptr<WebPageFrame> create(platform::ImageLibrary& images, platform::NativeUi& ui,
                                                const WebPageLayout& layout, bool embedded,
                                                std::function<void()> onClose);

    // Shows a page in the page area (its place and size are the frame's), removing any page shown before.
    void showPage(platform::WebViewOptions page);
    // Removes the embedded view or closes the popup; nothing when no page is shown.
    void removePage();
    // The page shown now; empty once it was removed or closed itself.
    std::shared_ptr<platform::WebView> page() const { return page_.lock(); }
    const WebPageLayout& layout() const { return layout_; }

  private:
    WebPageFrame(platform::NativeUi& ui, const WebPageLayout& layout, bool embedded)
        : ui_(ui), layout_(layout), embedded_(embedded) {}
    void build(platform::ImageLibrary& images);

    platform::NativeUi& ui_;
    std::function<void()> onClose_;
    bool removingPage_ = false;
    WebPageLayout layout_;
    bool embedded_;
    platform::Ref<platform::WebView> page_;
};

}  // namespace ui::popup
