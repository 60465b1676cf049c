#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/db/SqlTypes.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "platform/log/Logger.hpp"
#include "platform/time/Timers.hpp"
#include "ui/TutorialMsgBox.hpp"

class Client;

namespace ui::control {
class Arrow;
}

namespace ui {

// The guided tour: for each step of a line (rows of the static tutorial table by race, level and line) it
// shows a message box with the race's advisor, runs the step's action and marks a point with the pointer.
// It keeps no progress: every trigger starts a line at its first step.
class Tutorial {
  public:
    // The step row of an id with its "TUTORIAL" text; none for a missing step.
    using StepSource = std::function<std::optional<platform::Row>(int tutid)>;

    static constexpr int64_t kStartDelayMs = 200;
    static constexpr int64_t kBoxInMs = 350, kBoxOutMs = 300, kStartButtonInMs = 400;
    static constexpr int kClosedStep = 99;
    static constexpr int kPlainStartLevel = 3;  // entering the game below this level starts the tutorial
    static constexpr platform::Rect kStartButton{5, 90, 110, 100};

    // Steps from the shipped static data unless a source is given.
    Tutorial(Client& client, control::Arrow& arrow, StepSource steps = {});
    ~Tutorial();
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;

    // Prepares a run of `line` (0 when none) at `level` (the user's when none), falling back level by level
    // to the nearest lower one that has the line (1 when none has); true when the line exists at exactly the
    // requested level.
    bool setting(std::optional<int> level = std::nullopt, std::optional<int> line = std::nullopt);
    // Shows step `stepId` of the prepared line (after 200 ms when no box is on screen), or ends the tutorial
    // when there is no such step.
    void next();
    // Ends the tutorial: the box fades out, the pointer goes, the start button comes back. Screens the steps
    // opened stay open.
    void close();
    // The tap on the next button or on the pointer.
    void advance();
    // (Re)makes the start button, which opens the topic list; removes it (logout, account deletion).
    void setStartBtn();
    void removeStartBtn();

    // The triggers. Entering the game (`setting`, then the first step below level 3 whatever `setting` said);
    // a created character (the same, with the topic list after the last step); the level-up and level-cap
    // dialogs (only when the level has the line; topic list after it); the account reset (only when the
    // level has the line); a line chosen in the topic list.
    void startOnEntry();
    void startAfterCreation();
    void startForLevel();
    void startAfterReset();
    void startLine(int level, int line);

    int stepId = 0;
    int tutoId = 0;
    int line = 0;
    int tutoLv = 1;
    std::optional<platform::Row> tutoInfo, lastTutoInfo;
    // When set, passing the last step of a line opens the topic list (and clears it).
    bool showList = false;

    TutorialMsgBox* msgBox() const { return msgBox_.get(); }
    platform::Image* startBtn() const { return startBtn_.get(); }
    bool starting() const { return startTimer_.isActive(); }

  private:
    void show();
    void showMsg();
    void setArrow();
    void runCloseHooks();
    void clearCloseHooks();
    int raceId() const;
    int userLevel() const;
    bool hasStep(int level, int lineNo, int step) const;
    std::optional<platform::Row> step(int tutid) const;

    Client& client_;
    control::Arrow& arrow_;
    StepSource steps_;
    std::shared_ptr<TutorialMsgBox> msgBox_;
    std::shared_ptr<platform::Image> startBtn_;
    platform::TimerHandle startTimer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    platform::Logger log_{"Tutorial"};
};

}  // namespace ui
