// The tutorial engine over a table of race-1 steps at levels 1 and 3: the level fallback of `setting`, the
// start delay, the next button's inert time, the end of a line with and without the topic list, the close
// hooks by action changes, the close button, the box movement and the pointer, and the triggers.

#include "ui/tutorial/TutorialFixture.hpp"

namespace {

using tutorialtest::StepRow;
using tutorialtest::TutorialFixture;

struct TutorialEngineTest : TutorialFixture {
    TutorialEngineTest() {
        // The first two rows share action 0 and the third has 103, which the close hook test
        // relies on. Their differing box and pointer places let the movement be measured, and the
        // -1 pair mirrors the second pointer.
        addSteps({{1, 0, 0, 0, 300, 400, 500, 200},
                  {1, 0, 1, 0, 320, 380, 520, 220, -1, -1},
                  {1, 0, 2, 103},
                  {3, 0, 0, 0},
                  {3, 0, 1, 0},
                  {3, 1, 0, 0}});
    }
    // Starts line 0 of level 1 and waits until its first step has faded in and the next button listens.
    void startLevelOne() {
        tutorial.setting(1, 0);
        tutorial.next();
        loop.advance(ui::Tutorial::kStartDelayMs);
        loop.advance(ui::Tutorial::kBoxInMs);
    }
    void pressNext() {
        // A failed assertion here leaves only this helper, and the calling test carries on.
        ASSERT_NE(tutorial.msgBox(), nullptr);
        tap(centreOf(*tutorial.msgBox()->nextButton()));
    }
};

TEST_F(TutorialEngineTest, SettingFallsBackToTheNearestLowerLevelWithTheLine) {
    const struct {
        std::optional<int> level, line;
        int userLevel;
        bool exact;
        int tutoLv;
    } cases[] = {
        {1, 0, 1, true, 1},
        {2, 0, 1, false, 1},
        {3, 0, 1, true, 3},
        {7, 0, 1, false, 3},
        {3, 1, 1, true, 3},
        {2, 1, 1, false, 1},  // no level at or below 2 has line 1
        {std::nullopt, std::nullopt, 4, false, 3},
        {std::nullopt, std::nullopt, 3, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.level.value_or(-1) << " line " << c.line.value_or(-1));
        setUser(c.userLevel);
        // A leftover step number, so that the check for 0 below proves `setting` resets it.
        tutorial.stepId = 5;
        EXPECT_EQ(tutorial.setting(c.level, c.line), c.exact);
        EXPECT_EQ(tutorial.tutoLv, c.tutoLv);
        EXPECT_EQ(tutorial.line, c.line.value_or(0));
        EXPECT_EQ(tutorial.stepId, 0);
        EXPECT_NE(tutorial.startBtn(), nullptr);
    }
}

TEST_F(TutorialEngineTest, TheFirstStepAppearsAfterTheStartDelayAndFadesInAtItsOwnPlace) {
    tutorial.setting(1, 0);
    tutorial.next();
    // One millisecond short of the delay: the run is pending, but no box exists yet.
    loop.advance(ui::Tutorial::kStartDelayMs - 1);
    EXPECT_EQ(tutorial.msgBox(), nullptr);
    EXPECT_TRUE(tutorial.starting());
    loop.advance(1);
    ASSERT_NE(tutorial.msgBox(), nullptr);
    EXPECT_EQ(tutorial.tutoId, 101000);
    EXPECT_EQ(tutorial.msgBox()->x(), 300);
    EXPECT_EQ(tutorial.msgBox()->y(), 400);
    // The fade has only begun at this point, while the start button is already hidden.
    EXPECT_LT(tutorial.msgBox()->alpha(), 1);
    EXPECT_EQ(tutorial.startBtn()->alpha(), 0);
    EXPECT_EQ(tutorial.msgBox()->text()->text(), "Step 101000");
    EXPECT_EQ(tutorial.msgBox()->nextButton()->getLabel(), "Next");

    loop.advance(ui::Tutorial::kBoxInMs);
    EXPECT_EQ(tutorial.msgBox()->alpha(), 1);
    // The pointer is checked once the box has faded in, at the pointx and pointy of the step's
    // row.
    ASSERT_NE(arrow.group(), nullptr);
    EXPECT_EQ(arrow.group()->x(), 500);
    EXPECT_EQ(arrow.group()->y(), 200);
}

TEST_F(TutorialEngineTest, TheNextButtonIsInertForItsFirst300Ms) {
    tutorial.setting(1, 0);
    tutorial.next();
    loop.advance(ui::Tutorial::kStartDelayMs);
    // The tap helper advances the clock by 0, so this press lands 20 ms before the inert time ends
    // and the next one exactly at its end. The first must change nothing and the second must move
    // on one step.
    loop.advance(ui::TutorialMsgBox::kNextInertMs - 20);
    pressNext();
    EXPECT_EQ(tutorial.stepId, 0);
    EXPECT_EQ(shownStep(), 101000);
    loop.advance(20);
    pressNext();
    EXPECT_EQ(tutorial.stepId, 1);
    EXPECT_EQ(shownStep(), 101001);
}

TEST_F(TutorialEngineTest, ATapBesideTheBoxReachesNothingBehindIt) {
    int behind = 0;
    // A stage-sized shape at index 0 lies behind everything else and counts each tap that gets
    // through to it.
    auto under = platform::Shape::rect(0, 0, 960, 640);
    under->addTapListener([&](const platform::TapEvent&) {
        ++behind;
        return true;
    });
    loop.stage().root().insert(0, under);
    startLevelOne();
    tap({50, 600});
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(tutorial.stepId, 0);
}

TEST_F(TutorialEngineTest, EachFurtherStepSlidesFromThePreviousOneAndTheFingerAdvancesToo) {
    startLevelOne();
    ASSERT_NE(arrow.group(), nullptr);
    // The tap goes straight to the pointer's group, not through the stage, and moves the run on
    // just as the next button does.
    arrow.group()->dispatchTap({500, 200, 1, {}});
    EXPECT_EQ(shownStep(), 101001);
    EXPECT_EQ(tutorial.lastTutoInfo->value("tutid", 0), 101000);
    EXPECT_EQ(tutorial.msgBox()->x(), 300) << "starts where the previous step stood";
    // Only the first box of a run fades in; a later one is opaque at once and slides.
    EXPECT_EQ(tutorial.msgBox()->alpha(), 1);
    loop.advance(ui::Tutorial::kBoxInMs);
    EXPECT_EQ(tutorial.msgBox()->x(), 320);
    EXPECT_EQ(tutorial.msgBox()->y(), 380);
    EXPECT_EQ(arrow.group()->x(), 520);
    EXPECT_EQ(arrow.group()->xScale(), -1);
    EXPECT_EQ(arrow.group()->rotation(), 100);
}

TEST_F(TutorialEngineTest, CloseHooksRunWhenTheActionChangesAndSettingDropsThem) {
    std::vector<std::string> calls;
    auto& hooks = client.hooks.tutorial;
    const auto arm = [&] {
        // The table is in the order in which the engine is expected to call the hooks, so the
        // recorded names can be compared as a whole list.
        const std::pair<std::function<void()> TutorialHooks::*, const char*> all[] = {
            {&TutorialHooks::QuestClose, "Quest"},         {&TutorialHooks::ResearchClose, "Research"},
            {&TutorialHooks::MilArenaClose, "MilArena"},   {&TutorialHooks::MilRecClose, "MilRec"},
            {&TutorialHooks::ExpansionClose, "Expansion"}, {&TutorialHooks::EnemyClose, "Enemy"},
            {&TutorialHooks::ArenaClose, "Arena"},         {&TutorialHooks::TrainClose, "Train"},
            {&TutorialHooks::MilSelClose, "MilSel"},       {&TutorialHooks::StaminaClose, "Stamina"}};
        // The init capture copies the name pointer into the hook, which outlives this loop and its
        // bindings.
        for (const auto& [member, name] : all)
            hooks.*member = [&calls, name = name] { calls.push_back(name); };
    };
    arm();
    tutorial.setting(1, 0);
    EXPECT_FALSE(hooks.QuestClose) << "setting clears the hooks without calling them";
    EXPECT_TRUE(calls.empty());

    // `setting` has just emptied the hooks, so they are filled again before the run starts.
    arm();
    tutorial.next();
    loop.advance(ui::Tutorial::kStartDelayMs);
    EXPECT_EQ(calls, (std::vector<std::string>{"Quest", "Research", "MilArena", "MilRec", "Expansion",
                                               "Enemy", "Arena", "Train", "MilSel", "Stamina"}))
        << "the first step of a run";
    // A hook is dropped once it has run, so it cannot fire again at a later change.
    EXPECT_FALSE(hooks.StaminaClose);

    calls.clear();
    arm();
    loop.advance(ui::Tutorial::kBoxInMs);
    pressNext();
    EXPECT_TRUE(calls.empty()) << "the same action as the step before";
    loop.advance(ui::Tutorial::kBoxInMs);
    // This press goes from step 1 with action 0 to step 2 with action 103, so all ten hooks run.
    pressNext();
    EXPECT_EQ(calls.size(), 10u) << "another action";
}

TEST_F(TutorialEngineTest, TheLastStepCompletesAndOpensTheTopicListOnlyWhenAsked) {
    // Both passes use the same engine, so the second also shows that a completed run can be
    // started again.
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "asked" : "not asked");
        topicListOpened = 0;
        tutorial.showList = asked;
        startLevelOne();
        // Two presses lead from step 0 to step 2, the last one because the table has no 101003.
        for (int step = 0; step < 2; ++step) {
            pressNext();
            loop.advance(ui::Tutorial::kBoxInMs);
        }
        ASSERT_EQ(shownStep(), 101002);
        EXPECT_EQ(tutorial.msgBox()->nextButton()->getLabel(), "Complete");
        pressNext();
        // The list opens with the press itself, before the box has faded out, and the request is
        // used up either way.
        EXPECT_EQ(topicListOpened, asked ? 1 : 0);
        EXPECT_FALSE(tutorial.showList);
        loop.advance(ui::Tutorial::kBoxOutMs);
        EXPECT_EQ(tutorial.msgBox(), nullptr);
        EXPECT_FALSE(tutorial.tutoInfo);
        EXPECT_EQ(arrow.group(), nullptr);
    }
}

TEST_F(TutorialEngineTest, TheCloseButtonEndsTheRunAndTheStartButtonComesBack) {
    tutorial.showList = true;
    startLevelOne();
    tap(centreOf(*tutorial.msgBox()->closeButton()));
    EXPECT_EQ(tutorial.stepId, ui::Tutorial::kClosedStep);
    // The pointer goes at once, before the clock moves; the box and the start button need the time
    // that follows.
    EXPECT_EQ(arrow.group(), nullptr);
    loop.advance(ui::Tutorial::kStartButtonInMs);
    EXPECT_EQ(tutorial.msgBox(), nullptr);
    EXPECT_EQ(tutorial.startBtn()->alpha(), 1);
    EXPECT_EQ(topicListOpened, 0);
    EXPECT_TRUE(tutorial.showList) << "kept for a run that reaches its last step";
}

TEST_F(TutorialEngineTest, ATriggerWhileAStepIsShownRestartsTheLineAtOnce) {
    startLevelOne();
    pressNext();
    loop.advance(ui::Tutorial::kBoxInMs);
    // The box stands at 320 from step 1 here, which is where the new line's first box must begin
    // its slide.
    tutorial.startLine(3, 1);
    EXPECT_EQ(shownStep(), 103100) << "no start delay with a box on screen";
    EXPECT_EQ(tutorial.msgBox()->x(), 320) << "slides from the step that was shown";
}

// Entry at level 2 accepts the level-1 line, whereas `startForLevel` and `startAfterReset` need a
// line at the user's exact level. Entry at level 3 shows nothing even though 103000 exists.
TEST_F(TutorialEngineTest, TriggersStartOnlyWhereTheirConditionHolds) {
    const struct {
        const char* what;
        int race, level;
        void (ui::Tutorial::*trigger)();
        int firstStep;  // 0: nothing shown
        bool showList;
    } cases[] = {
        {"entering at level 2 runs the level-1 line", 1, 2, &ui::Tutorial::startOnEntry, 101000, false},
        {"entering at level 3 runs nothing", 1, 3, &ui::Tutorial::startOnEntry, 0, false},
        {"entering with no line for the race", 0, 1, &ui::Tutorial::startOnEntry, 0, false},
        {"a created character", 1, 1, &ui::Tutorial::startAfterCreation, 101000, true},
        {"a level with its own line", 1, 3, &ui::Tutorial::startForLevel, 103000, true},
        {"a level without a line of its own", 1, 2, &ui::Tutorial::startForLevel, 0, false},
        {"a reset at a level without a line", 1, 4, &ui::Tutorial::startAfterReset, 0, false},
        {"a reset at a level with a line", 1, 1, &ui::Tutorial::startAfterReset, 101000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one engine, so the previous run is closed and its start button given
        // time to return. `showList` is cleared by hand because closing keeps it.
        tutorial.close();
        loop.advance(ui::Tutorial::kStartButtonInMs);
        tutorial.showList = false;
        setUser(c.level, c.race);
        (tutorial.*c.trigger)();
        loop.advance(ui::Tutorial::kStartDelayMs);
        // `shownStep` gives 0 when no step is held, which matches the 0 of the cases that show
        // nothing.
        EXPECT_EQ(shownStep(), c.firstStep);
        EXPECT_EQ(tutorial.msgBox() != nullptr, c.firstStep != 0);
        EXPECT_EQ(tutorial.showList, c.showList);
        ASSERT_NE(tutorial.startBtn(), nullptr);
        // The start button exists in every case, hidden during a run and fully visible otherwise.
        EXPECT_EQ(tutorial.startBtn()->alpha(), c.firstStep ? 0 : 1);
    }
}

TEST_F(TutorialEngineTest, TheTriggersOfOtherScreensReachItThroughTheirHooks) {
    setUser(2);
    // With both arguments false only the start button appears, and no box follows even after the
    // delay.
    client.hooks.tutorialStart(false, false);
    loop.advance(ui::Tutorial::kStartDelayMs);
    EXPECT_EQ(tutorial.msgBox(), nullptr);
    EXPECT_NE(tutorial.startBtn(), nullptr);
    client.hooks.tutorialStart(true, true);
    loop.advance(ui::Tutorial::kStartDelayMs);
    EXPECT_EQ(shownStep(), 101000) << "the level-1 line for a level-2 player";
    EXPECT_TRUE(tutorial.showList);
    // A box is already on screen, so the line starts without advancing the clock.
    client.hooks.tutorialLine(3, 1);
    EXPECT_EQ(shownStep(), 103100) << "a line of the topic list";
    client.hooks.tutorialRemoveStartBtn();
    EXPECT_EQ(tutorial.startBtn(), nullptr);
}

TEST_F(TutorialEngineTest, TheStartButtonOpensTheTopicList) {
    tutorial.setting();
    tap(centreOf(*tutorial.startBtn()));
    EXPECT_EQ(topicListOpened, 1);
    tutorial.removeStartBtn();
    EXPECT_EQ(tutorial.startBtn(), nullptr);
}

TEST_F(TutorialEngineTest, AStepRowThatIsNotARecordEndsTheRunQuietly) {
    // The lookup still finds a row for this id, but it holds a string where an object is expected.
    // The run must end without a box or an exception.
    rows[101000] = "garbage";
    tutorial.setting(1, 0);
    tutorial.next();
    loop.advance(ui::Tutorial::kStartDelayMs);
    EXPECT_EQ(tutorial.msgBox(), nullptr);
}

}  // namespace
