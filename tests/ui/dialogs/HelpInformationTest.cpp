/*
 * Runs the help dialog and the building information scene on a headless test client through the
 * dialog harness. The help tests open the dialog for a number, press one of its buttons and read
 * back the requested video, the stored flags and the blinking of the button. The information test
 * opens its scene for two buildings in turn and closes it again to return to the town.
 */
#include <gtest/gtest.h>

#include "support/TestClient.hpp"
#include "ui/dialogs/DialogHarness.hpp"
#include "ui/popup/Help.hpp"
#include "ui/popup/Information.hpp"

namespace {

using ui::control::MyButton;

// The declaration order matters: the harness needs the client, and the help context and the button
// need the harness.
struct HelpTest : ::testing::Test {
    testsupport::TestClient t;
    dialogtest::DialogHarness h{t.client(), t.platform()};
    std::vector<std::string> played;
    ui::popup::HelpContext help{h.alert, t.client().option, "http://cdn.test/HELP/",
                                [this](const std::string& url) { played.push_back(url); }};
    std::shared_ptr<MyButton> button = MyButton::create(h.controls, ui::control::MyButtonType::HELP);

    void SetUp() override {
        t.client().masterData.update({{"Id", 42}, {"Lv", 3}});
        t.client().option.init();
        button->setBlink(true);
    }
    // A flag that is missing also reads as false, so a test has to see it true before it can claim
    // that it was cleared.
    bool flag(int n) { return t.client().option.getHELP().value(std::to_string(n), false); }
};

TEST_F(HelpTest, ConfirmPlaysTheVideoClearsItsFlagAndStopsTheBlinkCancelChangesNothing) {
    // Number 7 goes with flag 8 and the video 9007. Button 2 cancels and button 1 confirms.
    ui::popup::Help::open(help, 7, button);
    h.press(2);
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(flag(8));
    EXPECT_TRUE(button->isBlinking());
    h.loop().advance(200);

    ui::popup::Help::open(help, 7, button);
    h.press(1);
    EXPECT_EQ(played, std::vector<std::string>{"http://cdn.test/HELP/9007.mp4"});
    EXPECT_FALSE(flag(8));
    EXPECT_TRUE(flag(7));
    EXPECT_FALSE(button->isBlinking());
}

TEST_F(HelpTest, ABlinkingButtonWhoseFlagIsAlreadyClearedStopsBlinking) {
    // Number 4 goes with flag 5. Clearing it here, while SetUp() has left the button blinking,
    // makes the two disagree before the dialog opens.
    t.client().option.getHELP()["5"] = false;
    t.client().option.setHELP();
    ui::popup::Help::open(help, 4, button);
    h.press(1);
    EXPECT_FALSE(button->isBlinking());
    EXPECT_FALSE(flag(5));
}

TEST(Information, ThePalaceShowsTheTownGradeAndAnotherBuildingItsEffectAtItsLevel) {
    testsupport::TestClient t;
    dialogtest::DialogHarness h{t.client(), t.platform()};
    t.client().masterData.update({{"Lv", 12}, {"RaceId", 0}});
    int backToTown = 0;
    // An empty scene is enough as the place to return to, since only its name is checked.
    t.loop().scenes().registerScene("ui.Town", [] { return std::make_unique<platform::Scene>(); });
    t.loop().scenes().registerScene(ui::popup::Information::kSceneName, [&] {
        return std::make_unique<ui::popup::Information>(h.controls, t.client().masterData,
                                                        libs::model::ModelContext::of(t.client()), [&] {
                                                            ++backToTown;
                                                            t.client().myLink.goTownFade();
                                                        });
    });
    struct Case {
        nlohmann::json building;
        std::string title, description;
    };
    // The Palace shows the Lv of the master data, 12, and not its own MainLv of 4. The other
    // building uses its MainLv, 3, for both the title and the effect.
    const Case cases[] = {
        {{{"id", 1}, {"name", "Palace"}, {"MainLv", 4}},
         "Lv. 12 Palace",
         t.client().text.getDesc("GRADE", 12)},
        {{{"id", 201}, {"name", "Sawmill"}, {"MainLv", 3}},
         "Lv. 3 Sawmill",
         libs::service::InformationService(libs::model::ModelContext::of(t.client())).getEffect(201, 3)},
    };
    for (const Case& c : cases) {
        // The scene gets the building through the selectedBuilding callback of the controls, so it
        // must be set before the scene is opened.
        h.building = c.building;
        t.client().myLink.goInformation();
        t.loop().advance(300);
        auto* scene = dynamic_cast<ui::popup::Information*>(
            t.loop().scenes().scene(ui::popup::Information::kSceneName));
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->title()->text(), c.title);
        EXPECT_EQ(scene->description()->text(), c.description);
        // Keeps the comparison above from passing on a blank text on both sides.
        EXPECT_NE(c.description, " ");
        h.tapCentre(*scene->content()->closeButton());
        t.loop().advance(300);
        EXPECT_EQ(t.loop().scenes().currentSceneName(), "ui.Town");
    }
    EXPECT_EQ(backToTown, 2);
}

}  // namespace
