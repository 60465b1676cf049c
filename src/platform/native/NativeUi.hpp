#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/native/SystemAlert.hpp"
#include "platform/native/TextInput.hpp"
#include "platform/native/WebView.hpp"

namespace platform {

// The platform's own user interface beside the display tree: text inputs and the keyboard focus, system
// alerts, the activity indicator, web views, opening addresses in other applications and ending the process.
// Its events (edit phases, alert buttons) arrive on the event loop.
class NativeUi {
  public:
    virtual ~NativeUi() = default;

    virtual std::shared_ptr<TextInput> newTextField(const TextInputOptions& options) = 0;
    virtual std::shared_ptr<TextInput> newTextBox(const TextInputOptions& options) = 0;
    // Gives the input the keyboard focus ("ended" to the one that had it, "began" to it); null drops it.
    virtual void setKeyboardFocus(const std::shared_ptr<TextInput>& input) = 0;
    virtual std::shared_ptr<TextInput> keyboardFocus() = 0;

    virtual AlertId showAlert(AlertParams params) = 0;
    // Closes the alert; its listener hears "cancelled".
    virtual void dismissAlert(AlertId id) = 0;

    virtual void setActivityIndicator(bool shown) = 0;
    virtual bool activityIndicatorShown() const = 0;

    // A web view placed like a display object; it asks for its address on the next frame.
    virtual std::shared_ptr<WebView> newWebView(WebViewOptions options) = 0;
    // The one web popup, replacing any earlier one.
    virtual std::shared_ptr<WebView> showWebPopup(WebViewOptions options) = 0;
    virtual void cancelWebPopup() = 0;

    // Hands the address to the system (a browser, a store); false when it is refused.
    virtual bool openUrl(const std::string& url) = 0;
    // Ending the process runs the hook the app set (which stops its loop).
    virtual void setExitHook(std::function<void()> hook) = 0;
    virtual void exitProcess() = 0;
};

}  // namespace platform
