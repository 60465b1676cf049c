// The reconnaissance chooser: its texts and resource tiles, buttons that send nothing, no guard against a
// second chooser, and a close that removes it.
#include <gtest/gtest.h>

#include <functional>

#include "cls/utils/MyLabel.hpp"
#include "ui/maps/MapsFixture.hpp"
#include "ui/popup/ReconSelect.hpp"

namespace {

using ui::popup::ReconSelect;

// Unlike the joined text of the recorder's helper, this keeps each label's text apart, so that a
// test can look for one whole label.
std::vector<std::string> textsOf(const platform::DisplayObject& object) {
    std::vector<std::string> texts;
    std::function<void(const platform::DisplayObject&)> walk = [&](const platform::DisplayObject& o) {
        if (const auto* label = dynamic_cast<const cls::utils::Label*>(&o)) {
            texts.push_back(label->text());
            // A label counts as one text, so the walk does not go down into whatever it is made
            // of.
            return;
        }
        if (const auto* group = dynamic_cast<const platform::Group*>(&o))
            for (const auto& child : group->children()) walk(*child);
    };
    walk(object);
    return texts;
}

// The chooser is opened directly over the stage, with no scene entered first. The client it takes
// belongs to the base fixture, which is built before this member.
struct ReconSelectTest : mapstest::MapsFixture {
    ReconSelect recon{client};
};

TEST_F(ReconSelectTest, ShowsItsTextsAndTilesAndItsButtonsSendNothing) {
    auto frame = recon.open();
    ASSERT_NE(frame, nullptr);
    loop.advance(250);
    const auto texts = textsOf(*frame);
    // Each expected text must equal a whole label; the order of the labels is left open.
    for (const char* expected :
         {"정찰", "일부정찰 시 다음 자원을 소모하고 랜덤한 2개 부대를 확인합니다.",
          "전체정찰 시 매직젬을 1 소모하고 전체 부대와 스탯을 확인합니다.", "일부정찰", "전체정찰"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    const auto images = mapstest::imagesOf(*frame);
    for (const char* tile :
         {"res/image/ui/ingame/ingame_icon_lumber.png", "res/image/ui/ingame/ingame_icon_ingot.png",
          "res/image/ui/ingame/ingame_icon_stone.png", "res/image/ui/ingame/ingame_icon_gold.png"})
        EXPECT_NE(std::find(images.begin(), images.end(), tile), images.end()) << tile;
    // The close button is left out because it would take the frame away, and the check for a
    // parent below relies on the frame still standing.
    for (const auto& child : frame->children())
        if (auto* button = dynamic_cast<ui::control::MyButton*>(child.get());
            button && button != frame->closeButton())
            tapCentre(*button);
    // Covers the opening as well as the taps, as nothing before it was meant to post.
    EXPECT_TRUE(bodies().empty());
    EXPECT_NE(frame->parent(), nullptr);
}

TEST_F(ReconSelectTest, OpensAgainOverItselfAndItsCloseRemovesIt) {
    auto first = recon.open();
    auto second = recon.open();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    loop.advance(250);
    // The second chooser lies over the first, so this tap reaches the second's button, and the
    // first must stay.
    tapCentre(*second->closeButton());
    loop.advance(250);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_NE(first->parent(), nullptr);
}

}  // namespace
