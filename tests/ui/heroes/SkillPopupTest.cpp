// The skill popup: its icon, name and two descriptions from the static data, the fallback of a skill without
// a row, popups over one another, and the close callback after the fade-out.
#include <gtest/gtest.h>

#include "platform/display/Image.hpp"
#include "ui/control/SkillPopup.hpp"
#include "ui/heroes/HeroesFixture.hpp"

namespace {

struct SkillPopupTest : heroestest::HeroesFixture {
    ui::control::SkillPopup popup{client};
};

TEST_F(SkillPopupTest, ItShowsTheSkillsTexts) {
    ASSERT_NE(popup.open(1), nullptr);
    EXPECT_EQ(popup.nameLabel()->text(), "Charge");
    EXPECT_EQ(popup.descLabel()->text(), "Charge.");
    EXPECT_EQ(popup.desc2Label()->text(), "Charge for 2 turns.");
}

TEST_F(SkillPopupTest, ASkillWithoutARowShowsTheFallbackIconAndBlankTexts) {
    popup.open(999);
    const auto* icon = dynamic_cast<const platform::Image*>(popup.icon());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->path(), "res/img/icon/sk/sk9213.jpg");
    EXPECT_EQ(popup.nameLabel()->text(), " ");
}

TEST_F(SkillPopupTest, PopupsOpenOverOneAnotherAndTheCallbackRunsAfterTheFade) {
    int resumed = 0;
    auto first = popup.open(1);
    auto second = popup.open(2, [&] { ++resumed; });
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    loop.advance(250);
    tapCentre(*second->closeButton());
    loop.advance(100);
    EXPECT_EQ(resumed, 0) << "not before the fade-out has finished";
    loop.advance(150);
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(first->isRemoved()) << "the first stays open";
}

}  // namespace
