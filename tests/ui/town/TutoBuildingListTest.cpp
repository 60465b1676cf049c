// The tutorial's building catalogue: the race's buildings in catalogue order, the wall alone for the step
// about walls, and the scrolled start of the steps about later rows (drawn into
// screenshots/tutorial/building_catalogue.png).
#include <gtest/gtest.h>

#include "ui/TutorialSteps.hpp"
#include "ui/dialogs/Shoot.hpp"
#include "ui/popup/tutoBuildingList.hpp"
#include "ui/town/TownFixture.hpp"

namespace {

using towntest::TownFixture;
using ui::popup::tutoBuildingList;

struct TutoBuildingListTest : TownFixture {
    // Gives null when the scene is not the catalogue, so callers assert the result first.
    tutoBuildingList* open(int type, int race = 0) {
        client.masterData.update(user(1, {}, race));
        enterTown();
        // The navigation call takes no argument, so the step's type travels in this field and has
        // to be set before the scene is opened.
        client.hooks.tutorial.buildingListType = type;
        go(&libs::utils::MyLink::gotutoBuildingList);
        return dynamic_cast<tutoBuildingList*>(loop.scenes().scene(tutoBuildingList::kSceneName));
    }
};

TEST_F(TutoBuildingListTest, ShowsTheRacesBuildingsWithoutResourceBuildingsOrTheWallAloneForItsStep) {
    struct Case {
        int type, race;
        std::vector<int> shown;
    };
    // Type 1 gives the full catalogue, whose last entry depends on the race: 51 for race 0, 53 for
    // race 2. Type 4 leaves the wall, 2, alone.
    const std::vector<Case> cases{
        {1, 0, {2, 11, 12, 13, 14, 15, 16, 17, 71, 72, 73, 74, 75, 51}},
        {1, 2, {2, 11, 12, 13, 14, 15, 16, 17, 71, 72, 73, 74, 75, 53}},
        {4, 1, {2}},
    };
    for (const Case& c : cases) {
        tutoBuildingList* list = open(c.type, c.race);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->shown(), c.shown) << "type " << c.type << " race " << c.race;
        EXPECT_DOUBLE_EQ(list->list()->contentPosition().y, 0);
    }
}

TEST_F(TutoBuildingListTest, TheTutorialStepAboutTheWallOpensTheCatalogueWithTheWallAlone) {
    client.masterData.update(user(1, {}, 0));
    enterTown();
    // Reaches the catalogue through the tutorial's own action instead of setting the type by hand,
    // so the link from step to type is covered too.
    ASSERT_TRUE(ui::runTutorialAction(client, 303));
    loop.advance(300);
    auto* list = dynamic_cast<tutoBuildingList*>(loop.scenes().scene(tutoBuildingList::kSceneName));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(loop.scenes().currentSceneName(), tutoBuildingList::kSceneName);
    EXPECT_EQ(list->shown(), std::vector<int>{2});
}

TEST_F(TutoBuildingListTest, TheStepsAboutLaterRowsScrollThere) {
    tutoBuildingList* list = open(3);
    ASSERT_NE(list, nullptr);
    // Gives the scroll time to finish before the position is read.
    loop.advance(2400);
    // Scrolling down moves the content up, so eight rows make a negative offset.
    EXPECT_DOUBLE_EQ(list->list()->contentPosition().y, -8 * tutoBuildingList::kRowStep);
    dialogtest::shootInto(t.platform().fonts, loop.stage().root(), "tutorial", "building_catalogue.png");
}

}  // namespace
