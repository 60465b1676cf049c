/*
 * Draws the system's widgets inside the stage, in one layer that a frame listener keeps in front
 * of the rest. Text inputs, web views and alerts each have a group in that layer; typed text and
 * keys go to the single focused field. Input events and alert answers go through the loop's
 * deferred work, so their listeners run after the call that caused them has returned. The focus
 * and the popup are weak references, which do not keep their views alive.
 */
#include "platform/native/DesktopNativeUi.hpp"

#include <algorithm>

#include "platform/loop/EventLoop.hpp"

namespace platform {

DesktopNativeUi::DesktopNativeUi(EventLoop& loop, FontLibrary& fonts)
    : loop_(loop),
      fonts_(fonts),
      layer_(Group::create()),
      inputs_(Group::create()),
      webViews_(Group::create()),
      alertLayer_(Group::create()) {
    layer_->setName("native");
    // Insertion order is stacking order: web views cover inputs, alerts cover both, and the busy
    // overlay, added to the layer later, covers all three.
    layer_->insert(inputs_);
    layer_->insert(webViews_);
    layer_->insert(alertLayer_);
    loop_.stage().root().insert(layer_);
    frameListenerId_ = loop_.frameListeners().add([this](int64_t) { keepOnTop(); });
}

DesktopNativeUi::~DesktopNativeUi() {
    loop_.frameListeners().remove(frameListenerId_);
    layer_->removeSelf();
}

void DesktopNativeUi::keepOnTop() {
    const Group& root = loop_.stage().root();
    // The last child is the frontmost, so the layer is moved just when something else has come to
    // stand after it.
    if (root.numChildren() > 0 && root.children().back() != layer_) layer_->toFront();
}

std::shared_ptr<TextInput> DesktopNativeUi::newTextField(const TextInputOptions& options) {
    return addInput(options, false);
}

std::shared_ptr<TextInput> DesktopNativeUi::newTextBox(const TextInputOptions& options) {
    return addInput(options, true);
}

std::shared_ptr<TextInput> DesktopNativeUi::addInput(const TextInputOptions& options, bool multiline) {
    auto input = TextInput::create(fonts_, options, multiline);
    // The handler is stored in the input itself, so a strong pointer here would make the input
    // keep itself alive.
    std::weak_ptr<TextInput> weak = input;
    input->setTapHandler([this, weak] {
        if (auto tapped = weak.lock()) setKeyboardFocus(tapped);
    });
    inputs_->insert(input);
    keepOnTop();
    return input;
}

void DesktopNativeUi::post(const std::shared_ptr<TextInput>& input, TextEditEvent event) {
    std::weak_ptr<TextInput> weak = input;
    loop_.defer([weak, event = std::move(event)] {
        if (auto target = weak.lock()) target->deliver(event);
    });
}

std::shared_ptr<TextInput> DesktopNativeUi::keyboardFocus() {
    auto focused = focus_.lock();
    // Removal is noticed here, at the next query, so the observer hears of it then and no `Ended`
    // event is posted.
    if (focused && focused->isRemoved()) {
        focus_.reset();
        if (focusObserver_) focusObserver_(false);
        return nullptr;
    }
    return focused;
}

void DesktopNativeUi::setKeyboardFocus(const std::shared_ptr<TextInput>& requested) {
    std::shared_ptr<TextInput> input = requested;
    // A request for a removed or read-only input acts as a request for no focus, so the current
    // field still loses it.
    if (input && (input->isRemoved() || !input->isEditable())) input = nullptr;
    const auto current = keyboardFocus();
    if (input == current) return;
    if (current) {
        current->setFocused(false);
        post(current, current->event(EditPhase::Ended));
    }
    focus_ = input;
    if (input) {
        input->setFocused(true);
        post(input, input->event(EditPhase::Began));
    }
    // The observer hears of focus appearing or going, not of a move: from one live field to
    // another it stays silent. If the old field was removed, `keyboardFocus` has already reported
    // false, and true follows here.
    if (focusObserver_ && static_cast<bool>(current) != static_cast<bool>(input))
        focusObserver_(input != nullptr);
}

void DesktopNativeUi::typeText(std::string_view utf8) {
    if (const auto input = keyboardFocus())
        if (auto edit = input->type(utf8)) post(input, std::move(*edit));
}

void DesktopNativeUi::pressKey(EditKey key) {
    const auto input = keyboardFocus();
    if (!input) return;
    if (key == EditKey::Backspace) {
        if (auto edit = input->backspace()) post(input, std::move(*edit));
    } else if (input->isMultiline()) {
        typeText("\n");
    } else {
        // Submitting leaves the focus where it is.
        post(input, input->event(EditPhase::Submitted));
    }
}

AlertId DesktopNativeUi::showAlert(AlertParams params) {
    const AlertId id = nextAlertId_++;
    const Size content{loop_.stage().contentWidth(), loop_.stage().contentHeight()};
    auto panel = SystemAlert::create(fonts_, content, id, params, [this, id](int index) {
        closeAlert(id, {AlertEvent::Action::Clicked, index});
    });
    alertLayer_->insert(panel);
    keepOnTop();
    alerts_.push_back({id, panel, std::move(params.listener)});
    log_.debug("alert shown", {{"id", id}, {"title", panel->title()}});
    return id;
}

void DesktopNativeUi::closeAlert(AlertId id, AlertEvent event) {
    auto it = std::find_if(alerts_.begin(), alerts_.end(), [id](const OpenAlert& a) { return a.id == id; });
    if (it == alerts_.end()) return;
    OpenAlert closed = std::move(*it);
    // The entry goes before the listener is queued, so a second close of the same id finds nothing
    // and an alert answers at most once.
    alerts_.erase(it);
    closed.panel->removeSelf();
    if (closed.listener) loop_.defer([listener = std::move(closed.listener), event] { listener(event); });
}

void DesktopNativeUi::dismissAlert(AlertId id) {
    closeAlert(id, {AlertEvent::Action::Cancelled, -1});
}

std::vector<std::shared_ptr<SystemAlert>> DesktopNativeUi::alerts() const {
    std::vector<std::shared_ptr<SystemAlert>> open;
    for (const OpenAlert& alert : alerts_) open.push_back(alert.panel);
    return open;
}

bool DesktopNativeUi::tapAlertButton(AlertId id, int index) {
    auto it = std::find_if(alerts_.begin(), alerts_.end(), [id](const OpenAlert& a) { return a.id == id; });
    // With two buttons, 0 and 1 are accepted; 2 or -1 leaves the alert open.
    if (it == alerts_.end() || index < 0 || index >= static_cast<int>(it->panel->buttons().size()))
        return false;
    closeAlert(id, {AlertEvent::Action::Clicked, index});
    return true;
}

void DesktopNativeUi::setActivityIndicator(bool shown) {
    if (shown == activityIndicatorShown()) return;
    if (shown) {
        indicator_ = ActivityIndicator::create({loop_.stage().contentWidth(), loop_.stage().contentHeight()});
        layer_->insert(indicator_);
        keepOnTop();
    } else {
        indicator_->removeSelf();
        indicator_.reset();
    }
}

std::shared_ptr<WebView> DesktopNativeUi::addWebView(WebViewOptions options, bool popup) {
    // Copied because `options` is moved away in the next statement.
    const std::string first = options.url;
    auto view = WebView::create(fonts_, std::move(options), popup);
    webViews_->insert(view);
    keepOnTop();
    std::weak_ptr<WebView> weak = view;
    loop_.defer([weak, first] {
        if (auto shown = weak.lock()) shown->request(first);
    });
    return view;
}

std::shared_ptr<WebView> DesktopNativeUi::newWebView(WebViewOptions options) {
    return addWebView(std::move(options), false);
}

std::shared_ptr<WebView> DesktopNativeUi::showWebPopup(WebViewOptions options) {
    // One popup at a time: the earlier one is closed before the new one is made.
    cancelWebPopup();
    auto view = addWebView(std::move(options), true);
    popup_ = view;
    return view;
}

std::shared_ptr<WebView> DesktopNativeUi::webPopup() const {
    auto view = popup_.lock();
    // A view taken off the stage may still be held by a caller, so a live pointer alone does not
    // mean it shows.
    return view && !view->isRemoved() ? view : nullptr;
}

void DesktopNativeUi::cancelWebPopup() {
    if (auto view = popup_.lock()) view->close();
    popup_.reset();
}

bool DesktopNativeUi::openUrl(const std::string& url) {
    return urls_.open(url);
}

void DesktopNativeUi::exitProcess() {
    log_.info("process exit requested");
    if (exitHook_)
        exitHook_();
    else
        log_.warn("no exit hook set; the process goes on");
}

}  // namespace platform
