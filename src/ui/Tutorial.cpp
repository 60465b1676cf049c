/*
 * Runs a tutorial line as a small state machine over tutoLv, line and stepId. A trigger calls
 * setting() to choose the line, then next() leads to show(), which looks up the row and either
 * builds a box through showMsg() or ends the run through close(). Taps on the box or the pointer
 * come back through advance(), which raises stepId and calls next() again. The constructor also
 * installs client hooks that point back here, and the alive_ token guards callbacks that may fire
 * after destruction.
 */
#include "ui/Tutorial.hpp"

#include <algorithm>
#include <array>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/model/TutorialModel.hpp"
#include "libs/service/TutorialService.hpp"
#include "ui/TutorialSteps.hpp"
#include "ui/control/Arrow.hpp"

namespace ui {

namespace {

using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using cls::utils::jsonNumber;

constexpr std::array<const char*, 3> kRaceNames{"europe", "arab", "china"};

// The close hooks in the order they are called.
constexpr std::array<std::function<void()> TutorialHooks::*, 10> kCloseHooks{
    &TutorialHooks::QuestClose,  &TutorialHooks::ResearchClose,  &TutorialHooks::MilArenaClose,
    &TutorialHooks::MilRecClose, &TutorialHooks::ExpansionClose, &TutorialHooks::EnemyClose,
    &TutorialHooks::ArenaClose,  &TutorialHooks::TrainClose,     &TutorialHooks::MilSelClose,
    &TutorialHooks::StaminaClose};

int actionOf(const platform::Row& row) {
    return jsonInt32(row, "typeid");
}
platform::Point boxOrigin(const platform::Row& row) {
    return {jsonNumber(row, "descx"), jsonNumber(row, "descy")};
}

}  // namespace

Tutorial::Tutorial(Client& client, control::Arrow& arrow, StepSource steps)
    : client_(client), arrow_(arrow), steps_(std::move(steps)) {
    if (!steps_) {
        steps_ = [&client](int tutid) {
            return libs::service::TutorialService(libs::model::ModelContext::of(client)).getTutorial(tutid);
        };
    }
    bindMapSlots(client);
    client.hooks.tutorialStart = [this](bool startNow, bool list) {
        setting();
        if (list) showList = true;
        if (startNow) next();
    };
    client.hooks.tutorialForLevel = [this] { startForLevel(); };
    client.hooks.tutorialAfterReset = [this] { startAfterReset(); };
    client.hooks.tutorialLine = [this](int level, int lineNo) { startLine(level, lineNo); };
    client.hooks.tutorialRemoveStartBtn = [this] { removeStartBtn(); };
}

// The hooks capture this object, so they are emptied before it goes. Timer and transition
// callbacks hold only a weak alive_, which expires with the object.
Tutorial::~Tutorial() {
    for (auto* hook : {&client_.hooks.tutorialForLevel, &client_.hooks.tutorialAfterReset,
                       &client_.hooks.tutorialRemoveStartBtn})
        *hook = nullptr;
    client_.hooks.tutorialStart = nullptr;
    client_.hooks.tutorialLine = nullptr;
    client_.hooks.tutorial.EnemySlot = nullptr;
    startTimer_.cancel();
    if (msgBox_) msgBox_->removeSelf();
    removeStartBtn();
}

int Tutorial::raceId() const {
    return jsonInt32(client_.masterData.User, "RaceId");
}

int Tutorial::userLevel() const {
    return jsonInt32(client_.masterData.User, "Lv", 1);
}

std::optional<platform::Row> Tutorial::step(int tutid) const {
    auto row = steps_(tutid);
    // A row of the wrong shape counts as a missing step, so the line ends there instead of failing
    // on a field read.
    if (row && !row->is_object()) {
        log_.warn("step row is not a record", tutid);
        return std::nullopt;
    }
    return row;
}

bool Tutorial::hasStep(int level, int lineNo, int stepNo) const {
    return step(libs::model::TutorialModel::stepId(raceId(), level, lineNo, stepNo)).has_value();
}

// The search runs downwards from the requested level, capped at kMaxLevel. If level 7 is asked for
// and only level 5 has the line, it tries 7, 6 and 5, sets tutoLv to 5 and returns false. The
// fields are changed even when the result is false, so a caller that needs the exact level must
// test it before calling next().
bool Tutorial::setting(std::optional<int> level, std::optional<int> lineNo) {
    tutoLv = level.value_or(userLevel());
    line = lineNo.value_or(0);
    stepId = 0;
    const bool exact = hasStep(tutoLv, line, 0);
    int found = 1;
    for (int lv = std::min(tutoLv, libs::model::TutorialModel::kMaxLevel); lv >= 1; --lv)
        if (hasStep(lv, line, 0)) {
            found = lv;
            break;
        }
    tutoLv = found;
    if (!startBtn_) setStartBtn();
    // Hooks left by an earlier run are dropped without being called, so the new run cannot close
    // screens on their behalf.
    clearCloseHooks();
    return exact;
}

// With a box on screen the step changes at once. Otherwise the timer is restarted, so several
// triggers within the delay lead to a single show().
void Tutorial::next() {
    if (msgBox_) {
        show();
        return;
    }
    startTimer_.cancel();
    std::weak_ptr<bool> alive = alive_;
    startTimer_ = client_.platform.loop.timers().after(kStartDelayMs, [this, alive] {
        if (alive.lock()) show();
    });
}

void Tutorial::show() {
    startTimer_.cancel();
    tutoId = libs::model::TutorialModel::stepId(raceId(), tutoLv, line, stepId);
    // The old row is kept only while a box exists, because showMsg() takes the new box's starting
    // point from it.
    if (msgBox_ && tutoInfo) lastTutoInfo = tutoInfo;
    tutoInfo = step(tutoId);
    // A missing row is the normal end of a line: after its last step, stepId points one past the
    // rows.
    if (!tutoInfo) {
        close();
        return;
    }
    if (startBtn_) startBtn_->setAlpha(0);
    showMsg();
}

void Tutorial::showMsg() {
    if (msgBox_) msgBox_->removeSelf();
    // This is a copy because the hooks and the action below run foreign code that may change
    // tutoInfo.
    const platform::Row shown = *tutoInfo;
    // msgBox_ still holds the box just taken off the stage, so a set pointer means that this step
    // follows another one.
    const std::optional<platform::Row> previous = msgBox_ ? lastTutoInfo : std::nullopt;
    std::weak_ptr<bool> alive = alive_;
    // Step ids within a line are consecutive, so looking up the next id tells whether this box is
    // the last.
    auto box = TutorialMsgBox::create(client_.controls, shown, raceId(), !step(tutoId + 1).has_value(),
                                      {.next =
                                           [this, alive] {
                                               if (alive.lock()) advance();
                                           },
                                       .close =
                                           [this, alive] {
                                               if (!alive.lock()) return;
                                               stepId = kClosedStep;
                                               close();
                                           }});
    const platform::Point start = boxOrigin(previous ? *previous : shown);
    box->setPosition(start.x, start.y);
    client_.platform.loop.stage().root().insert(box);
    msgBox_ = box;
    arrow_.setFunction([this, alive] {
        if (alive.lock()) advance();
    });

    // Steps that share an action number leave the opened screens alone: going from action 100 to
    // 100 calls no hook, from 100 to 101 calls them. They run before the new action, so hooks
    // which that action sets are kept for a later change.
    if (!previous || actionOf(*previous) != actionOf(shown)) runCloseHooks();
    runTutorialAction(client_, actionOf(shown));

    const platform::Point target = boxOrigin(shown);
    std::weak_ptr<TutorialMsgBox> weakBox = box;
    platform::TransitionParams in{.timeMs = kBoxInMs, .onComplete = [this, alive, weakBox] {
                                      auto self = weakBox.lock();
                                      // The box may have been replaced while it was moving, and
                                      // only the current one may place the pointer.
                                      if (!alive.lock() || !self || self != msgBox_) return;
                                      self->toFront();
                                      setArrow();
                                  }};
    // A following box slides over from the previous step's position, while a first box fades in at
    // its own.
    if (previous) {
        in.x = target.x;
        in.y = target.y;
    } else {
        box->setAlpha(0);
        in.alpha = 1.0;
    }
    client_.platform.loop.transitions().to(box, std::move(in));
    // The action may have put a screen on the stage above the box.
    box->toFront();
}

void Tutorial::advance() {
    // This is read before next(), which can replace the box.
    const bool last = msgBox_ && msgBox_->last();
    stepId += 1;
    next();
    if (last && showList) {
        client_.myLink.goTutorialList();
        showList = false;
    }
}

void Tutorial::close() {
    startTimer_.cancel();
    if (startBtn_)
        client_.platform.loop.transitions().to(startBtn_, {.timeMs = kStartButtonInMs, .alpha = 1.0});
    arrow_.remove();
    if (!msgBox_) return;
    std::weak_ptr<bool> alive = alive_;
    std::weak_ptr<TutorialMsgBox> weakBox = msgBox_;
    // A running move or fade-in would work against the fade-out, and its completion would bring
    // the pointer back.
    client_.platform.loop.transitions().cancelFor(msgBox_.get());
    client_.platform.loop.transitions().to(
        msgBox_, {.timeMs = kBoxOutMs, .alpha = 0.0, .onComplete = [this, alive, weakBox] {
                      auto box = weakBox.lock();
                      if (!box) return;
                      box->removeSelf();
                      // During the fade msgBox_ stays set, so a run started then takes over from
                      // the old box at once. The fading box is still removed, but the state is
                      // reset only if no newer box has taken its place.
                      if (!alive.lock() || box != msgBox_) return;
                      msgBox_.reset();
                      tutoInfo.reset();
                      lastTutoInfo.reset();
                  }});
}

void Tutorial::setArrow() {
    if (!tutoInfo) return;
    arrow_.create();
    arrow_.reverse(jsonNumber(*tutoInfo, "invx", 1), jsonNumber(*tutoInfo, "invy", 1));
    arrow_.push(jsonNumber(*tutoInfo, "pointx"), jsonNumber(*tutoInfo, "pointy"));
    arrow_.next();
}

void Tutorial::setStartBtn() {
    removeStartBtn();
    // The clamp keeps the index inside kRaceNames: a race id of 5 uses entry 2, "china".
    const auto race = static_cast<std::size_t>(std::clamp(raceId(), 0, 2));
    startBtn_ = client_.imageEx.newImage(
        std::string("res/image/ui/popup/tutorial_") + kRaceNames[race] + "_btn_on.png", kStartButton.x,
        kStartButton.y, kStartButton.width, kStartButton.height);
    startBtn_->addTapListener([&client = client_](const platform::TapEvent&) {
        client.myLink.goTutorialList();
        return true;
    });
    client_.platform.loop.stage().root().insert(startBtn_);
}

void Tutorial::removeStartBtn() {
    if (!startBtn_) return;
    // close() may still be fading the button in, so that transition ends before the button is
    // released.
    client_.platform.loop.transitions().cancelFor(startBtn_.get());
    startBtn_->removeSelf();
    startBtn_.reset();
}

void Tutorial::runCloseHooks() {
    for (auto member : kCloseHooks) {
        // Each hook is taken out and its slot emptied before the call, so a hook runs once even if
        // it leads back here, and a slot it fills again is not wiped afterwards.
        auto hook = std::move(client_.hooks.tutorial.*member);
        client_.hooks.tutorial.*member = nullptr;
        if (hook) hook();
    }
}

void Tutorial::clearCloseHooks() {
    for (auto member : kCloseHooks) client_.hooks.tutorial.*member = nullptr;
}

void Tutorial::startOnEntry() {
    setting();
    // The result of setting() is not used, so a line found at a lower level is shown as well.
    if (userLevel() < kPlainStartLevel) next();
}

void Tutorial::startAfterCreation() {
    setting();
    showList = true;
    if (userLevel() < kPlainStartLevel) next();
}

void Tutorial::startForLevel() {
    // A level without the line starts nothing and leaves showList as it was.
    if (!setting()) return;
    showList = true;
    stepId = 0;
    next();
}

void Tutorial::startAfterReset() {
    if (!setting()) return;
    stepId = 0;
    next();
}

void Tutorial::startLine(int level, int lineNo) {
    stepId = 0;
    // A missing line falls back to a lower level here too. showList is not touched, so a flag set
    // by an earlier trigger still applies.
    setting(level, lineNo);
    next();
}

}  // namespace ui
