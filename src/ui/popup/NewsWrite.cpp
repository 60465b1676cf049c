/*
 * Lets the player write a letter and send it by the receiver's name. Each part's label holds the
 * text that counts: a tap copies it into a native input, and the end of the edit copies it back,
 * updates the send button and starts a delayed check of that part. A tap on the send button runs
 * the full list of rules, then a confirm dialog, then the service call, whose success empties the
 * form. The native inputs are made anew each time the scene is shown or reset and removed when it
 * stops, so they may be absent while the labels still exist.
 */
#include "ui/popup/NewsWrite.hpp"

#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "platform/native/NativeUi.hpp"

namespace ui::popup {

namespace {

using libs::service::NewsService;
using libs::service::ServiceValue;

constexpr double kCaptionX = 40;
constexpr double kFieldX = 150;
constexpr double kReceiverTop = 50;
constexpr double kTitleTop = 100;
constexpr double kBodyTop = 150;
constexpr double kBodyX = 26;
constexpr double kRowHeight = 40;
constexpr double kSendX = 830;
constexpr double kSendTop = 62;
constexpr double kDialogSize = 24;
constexpr double kDialogWidth = 340;
constexpr libs::enum_::Rgb kBlack{0, 0, 0};
const platform::Color kFieldFill = platform::Color::rgb255(255, 248, 220);

}  // namespace

// `tabs_` is built from the member `service_`, as the parameter has been moved from by then; this
// needs `service_` to stay declared before `tabs_`. The default measurer creates labels through
// the client, and `setMeasurer` can replace it.
NewsWrite::NewsWrite(Client& client, std::shared_ptr<NewsService> service)
    : PopupScene(client.controls, "NEWS", {}),
      client_(client),
      service_(std::move(service)),
      tabs_(client, *service_),
      measure_{[&client](const std::string& text) {
                   return client.labels.create({.text = text, .size = kTextSize})->width();
               },
               [&client](const std::string& text) {
                   return client.labels.textHeightCalculator(kTextSize, kBodyMeasureWidth)->getHeight(text);
               }} {}

void NewsWrite::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    tabs_.build(frame, libs::enum_::TabType::WRITE, "TEXT_MAIL_MAKE");
    const auto& p = frame.getPos();
    const double lineWidth = kTitleMaxWidth;
    inputs_[Receiver].box = {p.x + kFieldX, p.y + kReceiverTop, lineWidth, kRowHeight};
    inputs_[Title].box = {p.x + kFieldX, p.y + kTitleTop, lineWidth, kRowHeight};
    inputs_[Body].box = {p.x + kBodyX, p.y + kBodyTop, kBodyLabel.width, kBodyLabel.height};
    // Indexed by `Part`, with entries for Receiver and Title only; the test for Body below keeps
    // the index inside the array.
    const char* captions[] = {"TEXT_RECEIVER", "TEXT_TITLE"};
    for (const Part part : {Receiver, Title, Body}) {
        const platform::Rect& box = inputs_[part].box;
        auto area = platform::Shape::roundedRect(box.x, box.y, box.width, box.height, 6);
        area->setFillColor(kFieldFill);
        area->addTapListener([this, part](const platform::TapEvent&) {
            startEdit(part);
            return true;
        });
        frame.insert(area);
        if (part != Body)
            frame.insert(client_.labels.create({.text = client_.text.getName("UI", captions[part]),
                                                .x = p.x + kCaptionX,
                                                .y = box.y + 6,
                                                .size = kTextSize}));
        cls::utils::LabelParams params{
            .text = "", .x = box.x + 6, .y = box.y + 6, .size = kTextSize, .color = kBlack};
        // Only the body label is given a size, leaving 6 on each side of its box: 904 - 12 = 892
        // by 320 - 12 = 308.
        if (part == Body) {
            params.width = kBodyLabel.width - 12;
            params.height = kBodyLabel.height - 12;
        }
        inputs_[part].label = client_.labels.create(params);
        frame.insert(inputs_[part].label);
    }
    send_ = control::MyButton::create(context(), libs::enum_::MyButtonType::GREEN,
                                      client_.text.getName("UI", "TEXT_SEND"));
    send_->setPosition(p.x + kSendX, p.y + kSendTop);
    frame.insert(send_);
}

void NewsWrite::refresh(control::BasePopup&, const platform::SceneParams&) {
    update();
}

// Resets the form, both when the scene is shown and after a letter went out. The inputs have to be
// made before a reply's receiver and title can be set in them. The send button stays disabled
// until an edit ends, even when a reply has filled both parts.
void NewsWrite::update() {
    tabs_.updateBadges();
    makeInputs();
    setSendEnabled(false);
    for (Input& part : inputs_) part.label->update("");
    auto& reply = client_.var.selectedReply;
    if (reply.haveData) {
        inputs_[Receiver].label->update(reply.receiver);
        inputs_[Receiver].input->setText(reply.receiver);
        inputs_[Title].label->update(reply.title);
        inputs_[Title].input->setText(reply.title);
        // Marks the reply as used, so the next reset gives an empty form.
        reply.haveData = false;
    }
    if (content()) content()->tabToFront();
}

void NewsWrite::makeInputs() {
    // Removes the earlier inputs first, so repeated resets never leave two native inputs for one
    // part.
    removeInputs();
    for (const Part part : {Receiver, Title, Body}) {
        Input& in = inputs_[part];
        platform::TextInputOptions options;
        options.x = in.box.x;
        options.y = in.box.y;
        options.width = part == Body ? kBodyInput.width : kTitleMaxWidth;
        options.height = part == Body ? kBodyInput.height : in.box.height;
        options.font = cls::utils::kLabelFont;
        options.fontSize = 14;
        options.hasBackground = false;
        in.input = part == Body ? client_.platform.nativeUi.newTextBox(options)
                                : client_.platform.nativeUi.newTextField(options);
        in.input->setVisible(false);
        in.input->setEditListener(
            [this, part](const platform::TextEditEvent& event) { edited(part, event); });
        in.typing = false;
    }
}

void NewsWrite::removeInputs() {
    // A check still waiting would otherwise run after the inputs are gone and could open a dialog.
    checkTimer_.cancel();
    for (Input& in : inputs_) {
        if (in.input) in.input->removeSelf();
        in.input.reset();
        in.typing = false;
    }
}

void NewsWrite::stopRunning(control::BasePopup&) {
    removeInputs();
}

void NewsWrite::goBack() {
    client_.myLink.goTownFade();
}

void NewsWrite::startEdit(Part part) {
    Input& in = inputs_[part];
    // There is no input once the scene has stopped, and the confirm of a failed check's dialog can
    // still call this.
    if (!in.input) return;
    in.input->setVisible(true);
    in.label->setVisible(false);
    in.input->setText(in.label->text());
    client_.platform.nativeUi.setKeyboardFocus(in.input);
}

void NewsWrite::edited(Part part, const platform::TextEditEvent& event) {
    Input& in = inputs_[part];
    if (event.phase == platform::EditPhase::Began) in.typing = true;
    if (event.phase != platform::EditPhase::Ended || !in.input) return;
    in.typing = false;
    in.input->setVisible(false);
    in.label->setVisible(true);
    // The label must have the new text before the button check, which reads the labels and not the
    // inputs.
    in.label->update(in.input->text());
    sendBtnActivityCheck();
    // The part's rule is checked 50 ms after the edit ended, not inside the native event. If it
    // fails, the keyboard focus is dropped as well, since the player may have begun another part
    // by then.
    checkTimer_ = client_.platform.loop.timers().after(kCheckDelayMs, [this, part] {
        if (!check(part)) client_.platform.nativeUi.setKeyboardFocus(nullptr);
    });
}

const std::string& NewsWrite::text(Part part) const {
    return inputs_[part].label->text();
}

std::string NewsWrite::bodyLimitText() const {
    const double line = measure_.bodyHeight(" ");
    // Whole lines that fit into the maximum height: with a line height of 30, 210 / 30 gives 7.
    // The test for a positive height avoids dividing by zero.
    const int lines = line > 0 ? static_cast<int>(std::floor(kBodyMaxHeight / line)) : 0;
    return std::to_string(lines) + kBodyTooLong;
}

// Empty parts pass here, as the player may still fill them in; `canSendCheck` is what refuses
// them. Confirming the dialog opens the failed part again.
bool NewsWrite::check(Part part) {
    std::string failure;
    if (part == Receiver && text(Receiver) == cls::utils::jsonText(client_.masterData.User, "Name"))
        failure = kSelfTarget;
    else if (part == Title && measure_.titleWidth(text(Title)) > kTitleMaxWidth)
        failure = kTitleTooLong;
    else if (part == Body && measure_.bodyHeight(text(Body)) > kBodyMaxHeight)
        failure = bodyLimitText();
    if (failure.empty()) return true;
    tell(failure, [this, part] { startEdit(part); });
    return false;
}

bool NewsWrite::sendBtnActivityCheck() {
    // The body is left out on purpose of this test: an empty or too long one leaves the button
    // enabled and is reported on the tap.
    const bool ready =
        !text(Receiver).empty() && !text(Title).empty() && measure_.titleWidth(text(Title)) <= kTitleMaxWidth;
    setSendEnabled(ready);
    return ready;
}

void NewsWrite::setSendEnabled(bool enabled) {
    send_->setDisable(!enabled);
    // Takes the old listener off before adding one, so enabling twice does not make one tap send
    // twice. An id of 0 means that none is attached.
    if (sendListener_ != 0) send_->removeListener(sendListener_);
    sendListener_ = 0;
    if (enabled)
        sendListener_ = send_->addTapListener([this](const platform::TapEvent&) {
            if (canSendCheck()) send();
            return true;
        });
}

bool NewsWrite::canSendCheck() {
    // Text still being typed is not in its label yet, so the rules would judge the old text. The
    // focus is dropped to end the edit and the tap does nothing else; the player has to tap again.
    for (const Input& in : inputs_)
        if (in.typing) {
            client_.platform.nativeUi.setKeyboardFocus(nullptr);
            return false;
        }
    const std::string own = cls::utils::jsonText(client_.masterData.User, "Name");
    // Title and body are joined into one letter text for sending, so neither may contain the
    // separator itself.
    const std::string separator = NewsService::kLetterSeparator;
    std::string failure;
    if (text(Receiver).empty())
        failure = kNoReceiver;
    else if (text(Receiver) == own)
        failure = kSelfTarget;
    else if (text(Title).empty())
        failure = kNoTitle;
    else if (measure_.titleWidth(text(Title)) > kTitleMaxWidth)
        failure = kTitleTooLong;
    else if (text(Body).empty())
        failure = kNoBody;
    else if (measure_.bodyHeight(text(Body)) > kBodyMaxHeight)
        failure = bodyLimitText();
    else if (text(Title).find(separator) != std::string::npos)
        failure = kSeparatorInTitle;
    else if (text(Body).find(separator) != std::string::npos)
        failure = kSeparatorInBody;
    if (failure.empty()) return true;
    tell(failure);
    return false;
}

void NewsWrite::tell(const std::string& text, std::function<void()> onConfirm) {
    client_.alert.create(client_.alert.label(text, kDialogSize, kDialogWidth), {},
                         [alive = std::weak_ptr<char>(alive_), onConfirm = std::move(onConfirm)](int) {
                             // The dialog can outlast the scene, and the callback may use it, so
                             // it runs only while the token lives.
                             if (!alive.expired() && onConfirm) onConfirm();
                         });
}

void NewsWrite::send() {
    if (service_->getActive()) return;
    client_.alert.create(
        client_.alert.label(kConfirmSend, kDialogSize, kDialogWidth), client_.alert.confirmCancel(),
        [this, alive = std::weak_ptr<char>(alive_)](int index) {
            // Index 1 is the confirming button. The token is tested before `service_`, which
            // belongs to the scene, and the service is asked again because a mail command may have
            // started while the dialog was open.
            if (index != 1 || alive.expired() || service_->getActive()) return;
            // Keeps a second tap from starting another letter until the reply comes. The texts are
            // read now, on confirming, not when the dialog was opened.
            setSendEnabled(false);
            service_->SendMsgName(text(Receiver), NewsService::letterText(text(Title), text(Body)),
                                  [this, alive](const ServiceValue& value) {
                                      if (alive.expired()) return;
                                      // Enabled again for either result: after an error the text
                                      // is still there for another try, while after success
                                      // `update` empties the form and disables the button once
                                      // more.
                                      setSendEnabled(true);
                                      const int code = value.code();
                                      if (code != 0) {
                                          client_.baseFunction.alert(client_.text.getErrorMsg(code));
                                          return;
                                      }
                                      client_.baseFunction.alert(client_.text.getDesc("UI", "TEXT_COMPLETE"));
                                      update();
                                  });
        });
}

}  // namespace ui::popup
