#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Group.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/store/Directories.hpp"

namespace platform {

class Text;

struct WebRequestEvent {
    std::string url;
    // Set when the page reported an error instead of asking for an address.
    std::optional<int> errorCode;
    std::string errorMessage;
};

// Decides each request: true loads it, false refuses it.
using WebRequestListener = std::function<bool(const WebRequestEvent&)>;

struct WebViewOptions {
    double x = 0, y = 0, width = 320, height = 240;  // top-left corner in the content area
    std::string url;
    std::optional<DirectoryKind> baseDir;  // a relative address is read from this directory
    bool hasBackground = true;
    WebRequestListener listener;
    std::function<void()> onClosed;  // after the view was closed, by its close control or by the app
};

// A web page as the desktop shows it: a panel with the page's address and a close control. The page's
// requests go through the listener; tests and tools drive them with simulateRequest and simulateError. A
// popup closes when it refuses a request.
class WebView : public Group {
  public:
    static constexpr double kBarHeight = 28;

    static std::shared_ptr<WebView> create(FontLibrary& fonts, WebViewOptions options, bool isPopup);

    bool isPopup() const { return popup_; }
    // The address loaded last; empty until the first request was loaded.
    const std::string& url() const { return url_; }
    // Asks for an address as the page would: the listener decides; true when it loaded.
    bool request(const std::string& url);
    bool simulateRequest(const std::string& url) { return request(url); }
    void simulateError(int code, const std::string& message);
    void setRequestListener(WebRequestListener listener) { options_.listener = std::move(listener); }
    // The close control's box in the view's coordinates.
    Rect closeBox() const;
    void close();

  private:
    WebView(WebViewOptions options, bool isPopup) : options_(std::move(options)), popup_(isPopup) {}
    void build(FontLibrary& fonts);
    bool decide(const WebRequestEvent& event);

    WebViewOptions options_;
    bool popup_;
    std::string url_;
    std::shared_ptr<Text> address_;
};

}  // namespace platform
