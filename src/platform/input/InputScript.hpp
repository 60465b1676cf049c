#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class DesktopNativeUi;
class EventLoop;

// One step of a scripted session, in logical coordinates:
//   wait MS | tap X Y | drag X1 Y1 X2 Y2 MS | pinch CX CY D1 D2 MS | key NAME | type TEXT | screenshot NAME |
//   mark NAME | quit
// `mark` names a moment of the session for whoever traces it (frame times, say).
// `type` sends the rest of its line (UTF-8, spaces kept) to the focused text input; `key enter` submits that
// input and `key backspace` deletes its last character; without a focused input they, like "back", are keys.
struct ScriptStep {
    enum class Kind { Wait, Tap, Drag, Pinch, Key, Type, Screenshot, Mark, Quit };
    Kind kind = Kind::Wait;
    std::vector<double> numbers;
    std::string text;
};

struct ScriptParseResult {
    std::vector<ScriptStep> steps;
    std::string error;  // "line N: ..." for the first bad line
};

// Blank lines and lines starting with "#" are skipped.
ScriptParseResult parseInputScript(const std::string& source);

// Plays steps on the loop in real loop time: touches are posted as input, waits and gestures take their time.
class InputScriptPlayer {
  public:
    using ScreenshotFn = std::function<void(const std::string& name)>;
    using MarkFn = std::function<void(const std::string& name)>;

    InputScriptPlayer(EventLoop& loop, std::vector<ScriptStep> steps, ScreenshotFn screenshot);
    ~InputScriptPlayer();
    InputScriptPlayer(const InputScriptPlayer&) = delete;
    InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;
    bool finished() const { return next_ >= steps_.size() && !gesture_; }
    // The native UI whose focused input `type` and `key enter` reach; without one they type nothing.
    void setKeyboard(DesktopNativeUi* ui) { keyboard_ = ui; }
    // While `busy` holds (a reply under way), no step starts and no wait runs out: a script's waits then
    // count from the moment the client has its answer, however long the server took.
    void setHold(std::function<bool()> busy) { hold_ = std::move(busy); }
    void setMarker(MarkFn mark) { mark_ = std::move(mark); }

  private:
    struct Gesture {
        int64_t startMs = 0;
        int64_t durationMs = 0;
        std::vector<std::pair<double, double>> from, to;  // per finger
    };
    void onFrame(int64_t nowMs);
    void startStep(const ScriptStep& step, int64_t nowMs);
    void postFingers(int phase, const std::vector<std::pair<double, double>>& points);
    void pressKey(const std::string& key);

    EventLoop& loop_;
    std::vector<ScriptStep> steps_;
    ScreenshotFn screenshot_;
    MarkFn mark_;
    DesktopNativeUi* keyboard_ = nullptr;
    std::function<bool()> hold_;
    std::size_t next_ = 0;
    int64_t waitUntilMs_ = 0;
    int64_t lastFrameMs_ = 0;
    std::optional<Gesture> gesture_;
    int frameListener_ = 0;
    int nextTouchId_ = 1;
    std::vector<int> fingers_;
};

}  // namespace platform
