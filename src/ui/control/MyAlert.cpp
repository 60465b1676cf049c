/*
 * Shows modal dialogs at once or from a queue, and runs the network-failure dialog with its
 * reconnecting notice. Immediate dialogs go through `create`, which ties the callback to the
 * asking screen; queued ones wait in `queue_` until `pop` hands one to `show` directly. Both ways
 * end in `show`, which puts the dialog on the stage, fades it in and plays the opening sound.
 * Button indices start at 1 throughout. `ask` and `tell` are short forms over `create` for the
 * named dialogs.
 */
#include "ui/control/MyAlert.hpp"

#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/MasterData.hpp"
#include "ui/control/MyEffect.hpp"

namespace ui::control {

namespace {

constexpr double kDisconnectWrap = 400;
constexpr double kRetryNoticeWrap = 420;

}  // namespace

// The services take their models from `c_`, because `context` has already been moved from; `c_`
// must therefore stay declared before them in the class.
MyAlert::MyAlert(MyAlertContext context)
    : c_(std::move(context)), common_(c_.models), vip_(c_.models), shop_(c_.models) {}

std::shared_ptr<AlertDialog> MyAlert::create(const std::shared_ptr<platform::Group>& content,
                                             std::vector<std::string> buttons, Callback callback,
                                             bool useCurtain) {
    // The buttons act for the screen that asked: once it has gone, a tap closes the dialog and no more.
    if (callback) {
        platform::LifeScopes& lifetimes = c_.controls.loop.lifetimes();
        // The opener is fixed here, while the asking screen is still current; looked up at tap
        // time, it could be a different screen.
        callback = [&lifetimes, opener = lifetimes.current().innermostAlive(),
                    callback = std::move(callback)](int index) {
            lifetimes.runUnder(opener, [&] { callback(index); });
        };
    }
    return show(content, std::move(buttons), std::move(callback), useCurtain);
}

std::shared_ptr<AlertDialog> MyAlert::show(const std::shared_ptr<platform::Group>& content,
                                           std::vector<std::string> buttons, Callback callback,
                                           bool useCurtain) {
    // With no captions the confirm button is the only one, so its tap reports index 1.
    if (buttons.empty()) buttons.push_back(name("UI", "BUTTON_CONFIRM"));
    auto dialog = AlertDialog::create(c_.controls, content, buttons, std::move(callback), useCurtain);
    c_.controls.loop.stage().root().insert(dialog);
    c_.controls.loop.transitions().to(dialog, {.timeMs = AlertDialog::kFadeMs, .alpha = 1.0});
    play(libs::enum_::EffectType::C_OPEN);
    return dialog;
}

void MyAlert::push(const std::shared_ptr<platform::Group>& content, std::vector<std::string> buttons,
                   Callback callback, bool useCurtain, std::function<void()> openCallback, bool quickClose) {
    // The content stays hidden while it waits; `pop` makes it visible again.
    if (content) content->setVisible(false);
    queue_.push_back(
        {content, std::move(buttons), std::move(callback), useCurtain, std::move(openCallback), quickClose});
}

void MyAlert::pushOfAccount(const std::shared_ptr<platform::Group>& content, std::vector<std::string> buttons,
                            Callback callback, std::function<void()> openCallback) {
    push(content, std::move(buttons), std::move(callback), true, std::move(openCallback));
    // Marks the entry that `push` has just appended, so nothing may be queued between the two
    // lines.
    queue_.back().account = c_.masterData.accountSession();
}

void MyAlert::dropEntriesOfLeftAccounts() {
    const int account = c_.masterData.accountSession();
    std::erase_if(queue_, [account](const AlertQueueEntry& entry) {
        // Entries without an account stay. One queued in session 3 is erased once the session is
        // 4, wherever it stands in the queue, and neither of its callbacks runs.
        if (!entry.account || *entry.account == account) return false;
        if (entry.value) entry.value->removeSelf();
        return true;
    });
}

bool MyAlert::pop() {
    dropEntriesOfLeftAccounts();
    if (queue_.empty()) return true;
    // The entry leaves the queue before its functions run, so an open function may queue further
    // dialogs without disturbing it.
    AlertQueueEntry entry = std::move(queue_.front());
    queue_.pop_front();
    // A quick entry, or one without content, uses up this call: the next entry waits for another
    // `pop`, and the entry's button callback never runs.
    if (entry.quickClose || !entry.value) {
        if (entry.openCallback) entry.openCallback();
        if (entry.value) entry.value->removeSelf();
        return false;
    }
    entry.value->setVisible(true);
    // Runs before the dialog is built around the content.
    if (entry.openCallback) entry.openCallback();
    auto dialog = show(entry.value, std::move(entry.buttons), std::move(entry.callback), entry.useCurtain);
    dialog->toFront();
    return false;
}

bool MyAlert::allPop() {
    // Dropping first lets a queue holding only entries of left accounts count as empty. With one
    // entry left, this call shows it and returns false; the next returns true.
    dropEntriesOfLeftAccounts();
    if (queue_.empty()) return true;
    pop();
    return false;
}

void MyAlert::serverConnect(bool ok, std::function<void()> resend) {
    if (ok) {
        retryServerConnect(true);
        return;
    }
    create(label(desc("UI", "SERVER_DISCONNECT"), kTextSize, kDisconnectWrap),
           {name("UI", "BUTTON_RETRY"), name("UI", "BUTTON_EXIT")},
           [this, resend = std::move(resend)](int index) {
               // Index 2 is the exit caption, index 1 the retry.
               if (index == 2) {
                   endProcess();
                   return;
               }
               if (!resend) return;
               // The notice goes up before the request leaves, so a reply can never come before it.
               retryServerConnect(false);
               resend();
           });
}

void MyAlert::retryServerConnect(bool ok) {
    auto notice = retrySC_.lock();
    // Requests that fail together share one notice, and the first reply to arrive closes it.
    if (!ok) {
        // A notice that already stands waits for the reply to this request too.
        if (notice) return;
        notice = create(label(desc("UI", "TEXT_SERVER_RETRYCONNECT"), kTextSize, kRetryNoticeWrap));
        // The default confirm button is disabled so that the player can't dismiss the notice while
        // the request is under way.
        notice->disableButton(1);
        retrySC_ = notice;
        return;
    }
    if (!notice) return;
    notice->enableButton(1);
    notice->close();
    // Forgetting the notice lets a later failure raise a new one, even if the closed dialog object
    // still exists.
    retrySC_.reset();
}

void MyAlert::endProcess() const {
    // Without an exit function the process keeps running and only the log tells of it.
    if (c_.exitProcess)
        c_.exitProcess();
    else
        log_.error("no way to end the process");
}

std::shared_ptr<AlertContent> MyAlert::label(const std::string& text, double size, double wrap,
                                             AlertContentType type) const {
    auto content = AlertContent::create(type);
    content->insert(c_.controls.labels.create({.text = text,
                                               .x = kLabelInset,
                                               .y = kLabelInset,
                                               .size = size,
                                               .color = libs::enum_::MyColorCode::get("HeroName"),
                                               .width = wrap,
                                               .height = 0}));
    return content;
}

std::vector<std::string> MyAlert::confirmCancel() const {
    // The order matters: `ask` takes index 1 as confirm.
    return {name("UI", "BUTTON_CONFIRM"), name("UI", "BUTTON_CANCEL")};
}

std::string MyAlert::name(const std::string& type, const nlohmann::json& id,
                          const libs::model::TextValues& values) const {
    return c_.controls.text.getName(type, id, values);
}

std::string MyAlert::desc(const std::string& type, const nlohmann::json& id,
                          const libs::model::TextValues& values) const {
    return c_.controls.text.getDesc(type, id, values);
}

std::shared_ptr<AlertDialog> MyAlert::ask(const std::string& text, double size, double wrap,
                                          std::function<void()> onOk, std::function<void()> onCancel) {
    return create(label(text, size, wrap), confirmCancel(),
                  [onOk = std::move(onOk), onCancel = std::move(onCancel)](int index) {
                      // Any index but 1 counts as cancel; an empty function just lets the dialog
                      // close.
                      const auto& run = index == 1 ? onOk : onCancel;
                      if (run) run();
                  });
}

std::shared_ptr<AlertDialog> MyAlert::tell(const std::string& text, double size, double wrap,
                                           std::function<void()> onConfirm) {
    return create(label(text, size, wrap), {}, [onConfirm = std::move(onConfirm)](int) {
        if (onConfirm) onConfirm();
    });
}

void MyAlert::play(int effectId) const {
    c_.controls.effects.play(effectId);
}

}  // namespace ui::control
