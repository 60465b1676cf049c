#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/log/Logger.hpp"
#include "platform/native/ActivityIndicator.hpp"
#include "platform/native/ExternalUrl.hpp"
#include "platform/native/NativeUi.hpp"

namespace platform {

class EventLoop;

enum class EditKey { Backspace, Enter };

// The native UI drawn on the stage, in a layer kept above everything else: inputs, then web views, then
// alerts, then the activity indicator. Typed text comes from the window system (SdlTextInput) or from a
// test through typeText and pressKey; it goes to the input with the focus. Events are delivered at the
// loop's next safe point, never inside the call that caused them.
class DesktopNativeUi final : public NativeUi {
  public:
    DesktopNativeUi(EventLoop& loop, FontLibrary& fonts);
    ~DesktopNativeUi() override;
    DesktopNativeUi(const DesktopNativeUi&) = delete;
    DesktopNativeUi& operator=(const DesktopNativeUi&) = delete;

    std::shared_ptr<TextInput> newTextField(const TextInputOptions& options) override;
    std::shared_ptr<TextInput> newTextBox(const TextInputOptions& options) override;
    void setKeyboardFocus(const std::shared_ptr<TextInput>& input) override;
    std::shared_ptr<TextInput> keyboardFocus() override;
    AlertId showAlert(AlertParams params) override;
    void dismissAlert(AlertId id) override;
    void setActivityIndicator(bool shown) override;
    bool activityIndicatorShown() const override { return static_cast<bool>(indicator_); }
    std::shared_ptr<WebView> newWebView(WebViewOptions options) override;
    std::shared_ptr<WebView> showWebPopup(WebViewOptions options) override;
    void cancelWebPopup() override;
    bool openUrl(const std::string& url) override;
    void setExitHook(std::function<void()> hook) override { exitHook_ = std::move(hook); }
    void exitProcess() override;

    // Keyboard input for the focused input; ignored without one.
    void typeText(std::string_view utf8);
    void pressKey(EditKey key);
    // Told whether some input has the focus whenever that changes (to start or stop the window's text input).
    void setFocusObserver(std::function<void(bool focused)> observer) {
        focusObserver_ = std::move(observer);
    }

    // Open alerts, the oldest first.
    std::vector<std::shared_ptr<SystemAlert>> alerts() const;
    // As a tap on the button; false when there is no such alert or button.
    bool tapAlertButton(AlertId id, int index);
    std::shared_ptr<WebView> webPopup() const;
    void setLaunchExternalUrls(bool launch) { urls_.setLaunch(launch); }
    const std::vector<std::string>& openedUrls() const { return urls_.opened(); }
    Group& layer() { return *layer_; }

  private:
    struct OpenAlert {
        AlertId id;
        std::shared_ptr<SystemAlert> panel;
        AlertListener listener;
    };

    std::shared_ptr<TextInput> addInput(const TextInputOptions& options, bool multiline);
    void post(const std::shared_ptr<TextInput>& input, TextEditEvent event);
    void closeAlert(AlertId id, AlertEvent event);
    std::shared_ptr<WebView> addWebView(WebViewOptions options, bool popup);
    void keepOnTop();

    EventLoop& loop_;
    FontLibrary& fonts_;
    Logger log_{"native"};
    std::shared_ptr<Group> layer_, inputs_, webViews_, alertLayer_;
    std::shared_ptr<ActivityIndicator> indicator_;
    std::weak_ptr<TextInput> focus_;
    std::function<void(bool)> focusObserver_;
    std::vector<OpenAlert> alerts_;
    AlertId nextAlertId_ = 1;
    std::weak_ptr<WebView> popup_;
    ExternalUrlOpener urls_;
    std::function<void()> exitHook_;
    int frameListenerId_ = 0;
};

}  // namespace platform
