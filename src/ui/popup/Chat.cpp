/*
 * Keeps a chat window's lists, input field and flood control on local state alone. buildContent
 * lays out the fixed parts and notes where the window and field stand; refresh then starts a visit
 * with fresh lists, a fresh field and cleared counters. Typed text goes from send, through the
 * whisper parser on the whisper channel, to addMessage, which stacks labels by a running height
 * and feeds the counter that can bar further lines. Editing raises the window, and stopRunning
 * ends the timers and puts it back down.
 */
#include "ui/popup/Chat.hpp"

#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "platform/native/NativeUi.hpp"
#include "ui/popup/ChatWhisper.hpp"

namespace ui::popup {

namespace {

using libs::enum_::Rgb;
using libs::enum_::TabType;

// Offsets from the frame's getPos(), not screen positions; buildContent and refresh add that
// origin.
constexpr platform::Point kListAt{17, 20};
constexpr platform::Point kFieldAt{17, 420};
constexpr platform::Size kField{849, 44};
constexpr double kTitleSize = 26;
constexpr double kUnderlineGap = 25;
constexpr const char* kColon = " : ";
// The order is the channel index that the lists, hints and colors share, so WHISPER has to stay at
// kWhisperChannel.
constexpr std::array<TabType, Chat::kChannels> kTabs{TabType::ALL, TabType::GUILD, TabType::WHISPER};
const platform::Color kHintColor = platform::Color::rgb255(161, 161, 161);
const platform::Color kTypedColor = platform::Color::rgb255(255, 255, 255);

}  // namespace

Chat::Chat(Client& client) : PopupScene(client.controls, "CHAT", {}), client_(client) {}

void Chat::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    for (int c = 0; c < kChannels; ++c) frame.addTab(kTabs[c], [this, c] { selectTab(c); });
    const auto& p = frame.getPos();
    frame.insert(client_.labels.create({.text = client_.text.getName("UI", "TEXT_CHAT"),
                                        .x = p.x + p.w / 2.0,
                                        .y = p.y - kTitleSize / 2,
                                        .size = kTitleSize,
                                        .align = cls::utils::Align::Center}));
    auto area = platform::Shape::roundedRect(p.x + kListAt.x, p.y + kListAt.y, kList.width, kList.height, 8);
    area->setFillColor(platform::Color::rgb255(40, 30, 20));
    frame.insert(area);
    fieldAt_ = {p.x + kFieldAt.x, p.y + kFieldAt.y};
    sendButton_ = control::MyButton::create(context(), libs::enum_::MyButtonType::ENTER);
    sendButton_->setPosition(fieldAt_.x + kField.width + 6, fieldAt_.y - 4);
    sendButton_->addTapListener([this](const platform::TapEvent&) {
        send();
        return true;
    });
    frame.insert(sendButton_);
    // The raised window is brought back to this point, so it is read here, before any edit can
    // move the frame.
    loweredAt_ = {frame.x(), frame.y()};
    // A panel tap lowers a raised window (the frame also drops the keyboard focus).
    frame.setTapCallback([this] {
        // A tap during a move is ignored, since moves are relative and a second one would start
        // from a position halfway.
        if (raised_ && !transition_) moveWindow(false);
    });
}

void Chat::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    // Timers go first: one left from before would take speak_ below zero or lift a ban after the
    // reset.
    stopTimers();
    able_ = true;
    speak_ = 0;
    input_ = 0;
    whisper_.clear();
    tab_ = 0;
    const auto& p = frame.getPos();
    for (int c = 0; c < kChannels; ++c) {
        lines_[c].clear();
        height_[c] = 0;
        // The old list leaves the frame before its pointer is replaced, or its lines would stay on
        // screen under the new list.
        if (lists_[c]) lists_[c]->removeSelf();
        lists_[c] = platform::ScrollView::create(client_.platform.loop, {.width = kList.width,
                                                                         .height = kList.height,
                                                                         .scrollHeight = 0,
                                                                         .horizontalScrollDisabled = true});
        lists_[c]->setPosition(p.x + kListAt.x + 5, p.y + kListAt.y);
        lists_[c]->setVisible(c == 0);
        frame.insert(lists_[c]);
        frame.tabs()[c]->setActivity(c == 0);
    }
    if (field_) field_->removeSelf();
    platform::TextInputOptions options;
    options.x = fieldAt_.x;
    options.y = fieldAt_.y;
    options.width = kField.width;
    options.height = kField.height;
    options.fontSize = 14;
    options.hasBackground = false;
    field_ = client_.platform.nativeUi.newTextField(options);
    field_->setEditListener([this](const platform::TextEditEvent& event) { edited(event); });
    raised_ = false;
    transition_ = false;
    // Comes after the new field is made, because showHint writes into the field and without one
    // only sets the flag.
    showHint(0);
    frame.tabToFront();
}

void Chat::stopRunning(control::BasePopup& frame) {
    stopTimers();
    lowerAtOnce(frame);
    if (field_) field_->removeSelf();
    // With the field gone, send, tapName and moveWindow return at once until refresh makes
    // another.
    field_.reset();
}

// Left while raised or moving, the window goes back down, so that the next visit raises it from its place.
void Chat::lowerAtOnce(control::BasePopup& frame) {
    auto& transitions = client_.platform.loop.transitions();
    // Running moves are cancelled before the distance back is measured, so they cannot carry the
    // frame on afterwards. A fully raised frame stands 286 above loweredAt_ and gets a move of
    // +286 in no time. The field is not moved, as stopRunning removes it next.
    transitions.cancelFor(&frame);
    transitions.cancelFor(&frame.dim());
    // The dim layer has moved against the frame all along, so one move of the frame takes both back.
    if (frame.x() != loweredAt_.x || frame.y() != loweredAt_.y)
        frame.transitionTo(0, loweredAt_.x - frame.x(), loweredAt_.y - frame.y());
    // Reset by hand, since stopTimers has cancelled the timer that would have cleared transition_.
    raised_ = false;
    transition_ = false;
}

void Chat::stopTimers() {
    for (platform::TimerHandle& timer : timers_) timer.cancel();
    timers_.clear();
}

void Chat::goBack() {
    client_.myLink.goMap(client_.currentMap);
}

void Chat::showHint(int channel) {
    // Hint and typed text share the field, so this flag is the one thing that tells them apart.
    hint_ = true;
    if (!field_) return;
    field_->setText(client_.text.getName("UI", kHints[channel]));
    field_->setTextColor(kHintColor);
}

void Chat::selectTab(int channel) {
    if (channel == tab_ || !content()) return;
    tab_ = channel;
    // The next edit begins anew and takes the hint away.
    if (field_ && field_->hasFocus()) client_.platform.nativeUi.setKeyboardFocus(nullptr);
    showHint(channel);
    for (int c = 0; c < kChannels; ++c) {
        lists_[c]->setVisible(c == channel);
        content()->tabs()[c]->setActivity(c == channel);
    }
    // Choosing a tab also chooses where the next line goes, and drops a whisper begun by tapping a
    // name.
    input_ = channel;
    whisper_.clear();
}

void Chat::send() {
    if (!field_) return;
    // The hint is no message of the player's.
    const std::string typed = hint_ ? "" : field_->text();
    std::string name = cls::utils::jsonText(client_.masterData.User, "Name");
    std::string message = typed;
    if (input_ == kWhisperChannel) {
        // Text without a target is cleared from the field and adds no line. "bob hi" gives the
        // target "bob" and the message "hi", and the field is left holding "bob " for the next
        // one.
        const auto parsed = whisper(typed);
        if (!parsed) {
            field_->setText("");
            return;
        }
        whisper_ = parsed->target;
        name = client_.text.getName("UI", "CHAT_WHISPER_TO", {parsed->target});
        message = parsed->message;
    }
    // An empty message adds no line and does not count toward the ban. During a ban the typed text
    // is lost too, as the field is still reset below.
    if (!message.empty()) {
        if (!able_) {
            addSystemMessage(client_.text.getName("UI", "CHAT_INPUT_BAN"));
        } else {
            // Every line goes to the first list, and a guild or whisper line to its own list as
            // well. Only the first copy counts, so one send is one step toward the limit.
            addMessage(0, name, message, kColors[input_], true);
            if (input_ != 0) addMessage(input_, name, message, kColors[input_], false);
        }
    }
    field_->setText(input_ == kWhisperChannel ? whisper_ + " " : "");
}

double Chat::singleLineWidth(const std::string& text) const {
    // The label has no width set and is never inserted; it exists only to be measured.
    return client_.labels.create({.text = text, .size = kTextSize})->width();
}

void Chat::addMessage(int channel, const std::string& name, const std::string& text, Rgb color,
                      bool counted) {
    platform::Group& content = lists_[channel]->content();
    const double top = height_[channel];
    auto nameLabel =
        client_.labels.create({.text = name, .x = 0, .y = top, .size = kTextSize, .color = color});
    // The name is captured by copy, because the tap comes long after the caller's string is gone.
    nameLabel->addTapListener([this, name](const platform::TapEvent&) {
        tapName(name);
        return true;
    });
    content.insert(nameLabel);
    const double nameWidth = nameLabel->width();
    auto underline = platform::Shape::rect(0, top + kUnderlineGap, nameWidth, 1);
    underline->setFillColor(cls::utils::colorOf(color));
    content.insert(underline);
    auto colon =
        client_.labels.create({.text = kColon, .x = nameWidth, .y = top, .size = kTextSize, .color = color});
    content.insert(colon);
    // The text gets what the name and colon leave of the line; the floor of 1 keeps the division
    // below valid when a long name fills it.
    const double width = std::max(1.0, kLineWidth - nameWidth - colon->width());
    // With 213 taken by name and colon, 700 is left: a text 1500 wide gives floor(2.14) + 1 = 3
    // lines, 90 high. One exactly 700 wide is given two lines.
    const double height = kLineHeight * (std::floor(singleLineWidth(text) / width) + 1);
    content.insert(client_.labels.create({.text = text,
                                          .x = nameWidth + colon->width(),
                                          .y = top,
                                          .size = kTextSize,
                                          .color = color,
                                          .width = width,
                                          .height = height}));
    // height_ is the top of the next line, so it grows only after this line's labels are placed.
    height_[channel] += height;
    lists_[channel]->setScrollSize(std::nullopt, height_[channel]);
    lists_[channel]->scrollToBottom(kMoveMs);
    lines_[channel].push_back({name, text, color, nameLabel});
    if (counted) count();
}

void Chat::count() {
    ++speak_;
    // Each line leaves the count ten seconds after it was added, which makes a sliding window.
    // Five lines give 5 and pass; a sixth before the first expires gives 6 and starts the ban,
    // though that sixth line is already shown.
    timers_.push_back(client_.platform.loop.timers().after(speakMoniter, [this] { --speak_; }));
    if (speak_ < speakLimit) return;
    able_ = false;
    timers_.push_back(client_.platform.loop.timers().after(speakWait, [this] { able_ = true; }));
}

void Chat::addSystemMessage(const std::string& text) {
    const double height = kLineHeight * (std::floor(singleLineWidth(text) / kLineWidth) + 1);
    // The line is as high in every list, but its top differs, since each channel has its own
    // height_.
    for (int c = 0; c < kChannels; ++c) {
        lists_[c]->content().insert(client_.labels.create({.text = text,
                                                           .x = 0,
                                                           .y = height_[c],
                                                           .size = kTextSize,
                                                           .color = kSystemColor,
                                                           .width = kLineWidth,
                                                           .height = height}));
        height_[c] += height;
        lists_[c]->setScrollSize(std::nullopt, height_[c]);
        lists_[c]->scrollToBottom(kMoveMs);
        lines_[c].push_back({"", text, kSystemColor, nullptr});
    }
}

void Chat::tapName(const std::string& name) {
    if (!field_) return;
    // The hint state ends here, or send would take the filled-in name for a hint and treat it as
    // empty.
    if (hint_) {
        hint_ = false;
        field_->setTextColor(kTypedColor);
    }
    field_->setText(whisper2(name) + " ");
    // Only the input channel changes; the visible tab stays, and the answer shows there if it is
    // the first one.
    input_ = kWhisperChannel;
    whisper_ = name;
}

void Chat::edited(const platform::TextEditEvent& event) {
    if (event.phase == platform::EditPhase::Began) {
        if (hint_) {
            field_->setText("");
            field_->setTextColor(kTypedColor);
            hint_ = false;
        }
        if (!raised_ && !transition_) moveWindow(true);
    } else if (event.phase == platform::EditPhase::Editing && input_ == kWhisperChannel &&
               event.text.empty()) {
        // Erasing the whole text gives up a whisper begun from a name: on the first tab input_
        // goes from 2 back to 0. On the whisper tab it stays 2.
        input_ = tab_;
    }
}

void Chat::moveWindow(bool up) {
    control::BasePopup* frame = content();
    if (!frame || !field_) return;
    const double dy = up ? -kRaise : kRaise;
    frame->transitionTo(kMoveMs, 0, dy);
    // The field is not inserted in the frame, so it needs its own move by the same distance and
    // time to stay in place on the panel.
    client_.platform.loop.transitions().to(field_, {.timeMs = kMoveMs, .y = field_->y() + dy});
    transition_ = true;
    // Set when the move starts, not when it ends; transition_ covers the time between.
    raised_ = up;
    timers_.push_back(client_.platform.loop.timers().after(kMoveMs, [this] { transition_ = false; }));
}

}  // namespace ui::popup
