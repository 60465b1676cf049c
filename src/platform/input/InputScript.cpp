/*
 * Parses a line-based script into steps and plays them back as input on an event loop. The parser
 * checks every line against one syntax table and stops at the first bad one. The player advances
 * from a frame listener: each frame first moves a running gesture, then honours the hold, then
 * starts every step that is due. A wait or a gesture ends that run of steps until a later frame.
 */
#include "platform/input/InputScript.hpp"

#include <algorithm>
#include <map>
#include <sstream>

#include "platform/loop/EventLoop.hpp"
#include "platform/native/DesktopNativeUi.hpp"

namespace platform {

namespace {

enum class TextArgument { None, Word, RestOfLine };

// The playing code indexes a step's numbers without checking, so each count here must cover the
// highest index its case in startStep reads: drag reads n[4] and therefore needs 5.
struct StepSyntax {
    ScriptStep::Kind kind;
    std::size_t numbers;
    TextArgument text;
};

const std::map<std::string, StepSyntax>& syntax() {
    static const std::map<std::string, StepSyntax> table = {
        {"wait", {ScriptStep::Kind::Wait, 1, TextArgument::None}},
        {"tap", {ScriptStep::Kind::Tap, 2, TextArgument::None}},
        {"drag", {ScriptStep::Kind::Drag, 5, TextArgument::None}},
        {"pinch", {ScriptStep::Kind::Pinch, 5, TextArgument::None}},
        {"key", {ScriptStep::Kind::Key, 0, TextArgument::Word}},
        {"type", {ScriptStep::Kind::Type, 0, TextArgument::RestOfLine}},
        {"screenshot", {ScriptStep::Kind::Screenshot, 0, TextArgument::Word}},
        {"mark", {ScriptStep::Kind::Mark, 0, TextArgument::Word}},
        {"quit", {ScriptStep::Kind::Quit, 0, TextArgument::None}},
    };
    return table;
}

}  // namespace

ScriptParseResult parseInputScript(const std::string& source) {
    ScriptParseResult result;
    std::istringstream lines(source);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string verb;
        // Extraction skips leading blanks, so an indented "#" also starts a comment, and a line of
        // blanks yields no verb.
        if (!(words >> verb) || verb[0] == '#') continue;
        const auto it = syntax().find(verb);
        if (it == syntax().end()) {
            // Steps read before the bad line stay in the result, so a caller has to look at the
            // error and not at whether steps exist.
            result.error = "line " + std::to_string(number) + ": unknown step \"" + verb + "\"";
            return result;
        }
        ScriptStep step{it->second.kind, {}, {}};
        for (std::size_t i = 0; i < it->second.numbers; ++i) {
            double value = 0;
            if (!(words >> value)) {
                result.error = "line " + std::to_string(number) + ": " + verb + " needs " +
                               std::to_string(it->second.numbers) + " numbers";
                return result;
            }
            step.numbers.push_back(value);
        }
        const TextArgument text = it->second.text;
        if (text == TextArgument::Word && !(words >> step.text)) {
            result.error = "line " + std::to_string(number) + ": " + verb + " needs a name";
            return result;
        }
        if (text == TextArgument::RestOfLine) {
            // Blanks between the verb and the text are dropped, later ones are kept. Reading to
            // the line's end also keeps the "\r" of a CRLF file, which word extraction would have
            // left out, so it is removed before the test for emptiness.
            std::getline(words >> std::ws, step.text);
            if (!step.text.empty() && step.text.back() == '\r') step.text.pop_back();
            if (step.text.empty()) {
                result.error = "line " + std::to_string(number) + ": " + verb + " needs a text";
                return result;
            }
        }
        result.steps.push_back(std::move(step));
    }
    return result;
}

InputScriptPlayer::InputScriptPlayer(EventLoop& loop, std::vector<ScriptStep> steps, ScreenshotFn screenshot)
    : loop_(loop), steps_(std::move(steps)), screenshot_(std::move(screenshot)) {
    // Starting both times at now makes the first step due on the first frame and keeps the first
    // elapsed time from counting from zero.
    waitUntilMs_ = lastFrameMs_ = loop_.nowMs();
    frameListener_ = loop_.frameListeners().add([this](int64_t now) { onFrame(now); });
}

InputScriptPlayer::~InputScriptPlayer() {
    // The listener captures a bare this, so it must be gone before the player is.
    loop_.frameListeners().remove(frameListener_);
}

void InputScriptPlayer::postFingers(int phase, const std::vector<std::pair<double, double>>& points) {
    // Points and fingers pair up by index, so callers set the finger ids before posting.
    for (std::size_t i = 0; i < points.size() && i < fingers_.size(); ++i)
        loop_.postTouch(static_cast<TouchPhase>(phase), fingers_[i], points[i].first, points[i].second);
}

void InputScriptPlayer::pressKey(const std::string& key) {
    static const std::map<std::string, EditKey> editKeys{{"enter", EditKey::Enter},
                                                         {"backspace", EditKey::Backspace}};
    const auto edit = editKeys.find(key);
    // Editing keys go to the native input only while one has focus; otherwise they are posted as
    // an ordinary press and release, like other key names.
    if (edit != editKeys.end() && keyboard_ && keyboard_->keyboardFocus()) {
        keyboard_->pressKey(edit->second);
        return;
    }
    loop_.postKey({key, KeyPhase::Down});
    loop_.postKey({key, KeyPhase::Up});
}

void InputScriptPlayer::onFrame(int64_t nowMs) {
    const int64_t elapsed = nowMs - lastFrameMs_;
    lastFrameMs_ = nowMs;
    if (gesture_) {
        // The fraction is the share of the duration passed, capped at 1: a drag from x 100 to 300
        // over 400 ms stands at 0.25 after 100 ms, so x is 150. A duration of 0 counts as
        // complete, which also avoids dividing by zero.
        const double span = static_cast<double>(gesture_->durationMs);
        const double f =
            span <= 0 ? 1.0 : std::min(1.0, static_cast<double>(nowMs - gesture_->startMs) / span);
        std::vector<std::pair<double, double>> at;
        for (std::size_t i = 0; i < gesture_->from.size(); ++i)
            at.emplace_back(
                gesture_->from[i].first + (gesture_->to[i].first - gesture_->from[i].first) * f,
                gesture_->from[i].second + (gesture_->to[i].second - gesture_->from[i].second) * f);
        // The last frame posts the end points as Ended, with no separate Moved before it.
        postFingers(static_cast<int>(f >= 1.0 ? TouchPhase::Ended : TouchPhase::Moved), at);
        // A gesture under way returns before the hold is asked, so a hold never freezes fingers
        // halfway.
        if (f < 1.0) return;
        gesture_.reset();
        waitUntilMs_ = nowMs;
    }
    if (hold_ && hold_()) {
        // Pushing the deadline by the frame's length stops the wait from running down: with 300 ms
        // left and a 16 ms frame held, 300 ms are still left afterwards.
        waitUntilMs_ += elapsed;
        return;
    }
    while (next_ < steps_.size() && nowMs >= waitUntilMs_ && !gesture_) startStep(steps_[next_++], nowMs);
    // Waits are timed by frames, which an idle loop would space out.
    if (next_ < steps_.size()) loop_.requestFrame();
}

void InputScriptPlayer::startStep(const ScriptStep& step, int64_t nowMs) {
    const auto& n = step.numbers;
    switch (step.kind) {
        case ScriptStep::Kind::Wait:
            // The wait counts from the frame that started it, and fractions of a millisecond are
            // cut off.
            waitUntilMs_ = nowMs + static_cast<int64_t>(n[0]);
            break;
        case ScriptStep::Kind::Tap:
            // A fresh id for each gesture keeps its touches distinct from those of earlier ones.
            fingers_ = {nextTouchId_++};
            postFingers(static_cast<int>(TouchPhase::Began), {{n[0], n[1]}});
            postFingers(static_cast<int>(TouchPhase::Ended), {{n[0], n[1]}});
            break;
        case ScriptStep::Kind::Drag:
            fingers_ = {nextTouchId_++};
            // Only the first touch is posted here; having a gesture set stops further steps, and
            // onFrame moves and ends it.
            gesture_ = Gesture{nowMs, static_cast<int64_t>(n[4]), {{n[0], n[1]}}, {{n[2], n[3]}}};
            postFingers(static_cast<int>(TouchPhase::Began), gesture_->from);
            break;
        case ScriptStep::Kind::Pinch: {
            fingers_ = {nextTouchId_, nextTouchId_ + 1};
            nextTouchId_ += 2;
            // The two distances are between the fingers, hence the halves: centre x 200 with
            // distance 100 puts them at 150 and 250, on a horizontal line.
            const double cx = n[0], cy = n[1], d1 = n[2] / 2, d2 = n[3] / 2;
            gesture_ = Gesture{nowMs,
                               static_cast<int64_t>(n[4]),
                               {{cx - d1, cy}, {cx + d1, cy}},
                               {{cx - d2, cy}, {cx + d2, cy}}};
            postFingers(static_cast<int>(TouchPhase::Began), gesture_->from);
            break;
        }
        case ScriptStep::Kind::Key:
            pressKey(step.text);
            break;
        case ScriptStep::Kind::Type:
            if (keyboard_) keyboard_->typeText(step.text);
            break;
        case ScriptStep::Kind::Screenshot:
            if (screenshot_) screenshot_(step.text);
            break;
        case ScriptStep::Kind::Mark:
            if (mark_) mark_(step.text);
            break;
        case ScriptStep::Kind::Quit:
            loop_.quit();
            break;
    }
}

}  // namespace platform
