// The tutorial's topic list: one row a line of every level reached (a level's lines end at the first missing
// one), the tutorial level's rows pressed, the list scrolled to the highest level, and a choice that closes
// the list and starts that line at its first step (drawn into screenshots/tutorial/topic_list.png).
#include <gtest/gtest.h>

#include "ui/dialogs/Shoot.hpp"
#include "ui/popup/TutorialList.hpp"
#include "ui/tutorial/TutorialFixture.hpp"

namespace {

using tutorialtest::StepRow;

struct TutorialListTest : tutorialtest::TutorialFixture {
    ui::popup::TutorialList list{client, tutorial, [this](int tutid) -> std::optional<nlohmann::json> {
                                     const auto found = rows.find(tutid);
                                     if (found == rows.end()) return std::nullopt;
                                     return found->second;
                                 }};

    TutorialListTest() {
        // Level 1: line 0. Level 2: only line 1 (no topic). Level 3: lines 0 to 2 and 4.
        addSteps({{1, 0, 0, 0},
                  {1, 0, 1, 0},
                  {2, 1, 0, 0},
                  {3, 0, 0, 0},
                  {3, 1, 0, 0},
                  {3, 2, 0, 0},
                  {3, 4, 0, 0}});
        for (int i = 0; i < 8; ++i) addSteps({{4, i, 0, 0}});
    }
    struct Topic {
        int level, line;
        bool active;
        friend bool operator==(const Topic&, const Topic&) = default;
    };
    bool onStage(const platform::DisplayObject* object) {
        for (; object; object = object->parent())
            if (object == &loop.stage().root()) return true;
        return false;
    }
    std::vector<Topic> opened() {
        client.myLink.goTutorialList();
        loop.advance(250);  // the rows come when the fade-in ends
        std::vector<Topic> shown;
        for (const auto& topic : list.topics())
            shown.push_back({topic.level, topic.line, topic.button->isActivity()});
        return shown;
    }
};

TEST_F(TutorialListTest, ShowsTheLinesOfTheLevelsReachedWithTheTutorialLevelPressed) {
    struct Case {
        int level;
        std::vector<Topic> topics;
    };
    const std::vector<Case> cases{
        {1, {{1, 0, true}}},
        {2, {{1, 0, true}}},  // level 2 has no line 0: the topics of level 1 are the tutorial's
        {3, {{1, 0, false}, {3, 0, true}, {3, 1, true}, {3, 2, true}}},
    };
    for (const Case& c : cases) {
        setUser(c.level);
        EXPECT_EQ(opened(), c.topics) << "level " << c.level;
        EXPECT_EQ(tutorial.tutoLv, c.topics.back().active ? c.topics.back().level : 1);
    }
}

TEST_F(TutorialListTest, OpensScrolledToTheHighestLevelWithTheTopicsLabelled) {
    setUser(4);
    ASSERT_EQ(opened().size(), 12u);
    ASSERT_NE(list.list(), nullptr);
    EXPECT_LT(list.list()->contentPosition().y, 0);
    EXPECT_TRUE(list.topics().back().button->isActivity());
    EXPECT_EQ(list.topics().back().button->getLabel(), "Line");
    dialogtest::shootInto(t.platform().fonts, loop.stage().root(), "tutorial", "topic_list.png");
}

TEST_F(TutorialListTest, AChoiceClosesTheListAndStartsThatLineAtItsFirstStep) {
    setUser(3);
    opened();
    tutorial.stepId = 5;
    tap(centreOf(*list.topics()[2].button));  // level 3, line 1
    loop.advance(250);
    EXPECT_FALSE(onStage(list.list())) << "the list is gone";
    loop.advance(250);
    EXPECT_EQ(tutorial.tutoLv, 3);
    EXPECT_EQ(tutorial.line, 1);
    EXPECT_EQ(shownStep(), libs::model::TutorialModel::stepId(kRace, 3, 1, 0));
}

}  // namespace
