// The tutorial set-up reads the level and race of the user record the server sent: no value of them makes it
// look up more than the levels a step id can name, or overflow the id.

#include "ui/tutorial/TutorialFixture.hpp"

namespace {

using tutorialtest::json;

struct TutorialHostileUser : tutorialtest::TutorialFixture {};

TEST_F(TutorialHostileUser, AnyLevelOrRaceLooksUpABoundedNumberOfSteps) {
    addSteps({{1, 0, 0, 1}, {3, 0, 0, 1}});
    const json hostile[] = {nullptr,
                            "x",
                            -1,
                            1e308,
                            2147483647,
                            2147483648.0,
                            json(uint64_t{9223372036854775808u}),
                            3000000,
                            json::array(),
                            json::object()};
    for (const char* field : {"Lv", "RaceId"})
        for (const json& value : hostile) {
            SCOPED_TRACE(std::string(field) + " " + value.dump());
            setUser(5);
            client.masterData.User[field] = value;
            lookups = 0;
            tutorial.setting(std::nullopt, 0);
            EXPECT_LE(lookups, libs::model::TutorialModel::kMaxLevel + 1);
            EXPECT_GE(tutorial.tutoLv, 1);
            EXPECT_LE(tutorial.tutoLv, libs::model::TutorialModel::kMaxLevel);
        }
}

TEST_F(TutorialHostileUser, AHugeLevelStillFindsTheHighestLevelWithSteps) {
    addSteps({{1, 0, 0, 1}, {3, 0, 0, 1}});
    setUser(2147483647);
    tutorial.setting(std::nullopt, 0);
    EXPECT_EQ(tutorial.tutoLv, 3);
}

TEST(TutorialStepId, PartsNoIntHoldsGiveNoStep) {
    using libs::model::TutorialModel;
    EXPECT_EQ(TutorialModel::stepId(1, 2, 3, 4), 102304);
    EXPECT_EQ(TutorialModel::stepId(2147483647, 1, 0, 0), TutorialModel::kNoStep);
    EXPECT_EQ(TutorialModel::stepId(1, 2147483647, 0, 0), TutorialModel::kNoStep);
    EXPECT_EQ(TutorialModel::stepId(-1, 1, 0, 0), TutorialModel::kNoStep);
}

}  // namespace
