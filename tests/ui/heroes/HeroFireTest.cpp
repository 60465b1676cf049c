// The dismissal dialog: confirming sends "FireHero" once; success stores the records, moves the selection
// back by one (never below 1) and refreshes the roster; an error leaves everything as it was.
#include <gtest/gtest.h>

#include "ui/heroes/HeroesFixture.hpp"
#include "ui/popup/HeroFire.hpp"

namespace {

using heroestest::json;

// Each test starts with heroes 1 to 4 in the stored records. refreshes counts the calls of the
// callback handed to open(), which is how a test sees whether the roster was told to redraw.
struct HeroFireTest : heroestest::HeroesFixture {
    ui::popup::HeroFire fire{client};
    int refreshes = 0;

    HeroFireTest() {
        store(user());
        storeHeroes(json::array({hero(1), hero(2), hero(3), hero(4)}));
    }
    // The dialog's buttons, the confirm first.
    std::vector<ui::control::MyButton*> buttons() {
        std::vector<ui::control::MyButton*> found;
        collect(loop.stage().root(), found);
        return found;
    }
    // Walks the tree depth first in child order, so the buttons come out in the order the dialog
    // inserted them and an index identifies one. A button is taken whole and not searched further;
    // a child that is neither button nor group is skipped.
    static void collect(const platform::Group& group, std::vector<ui::control::MyButton*>& out) {
        for (const auto& child : group.children()) {
            if (auto* button = dynamic_cast<ui::control::MyButton*>(child.get()))
                out.push_back(button);
            else if (auto* inner = dynamic_cast<const platform::Group*>(child.get()))
                collect(*inner, out);
        }
    }
    void confirmFor(int64_t heroId) {
        fire.open(heroId, [this] { ++refreshes; });
        loop.advance(300);
        const auto found = buttons();
        // A failed ASSERT returns from this helper only, so the calling test still runs on to its
        // own checks.
        ASSERT_GE(found.size(), 2u);
        tapCentre(*found[0]);
        // No loop time passes between the two taps, so the second one reaches the dialog before it
        // could fade away.
        tapCentre(*found[0]);
        loop.advance(300);
    }
};

TEST_F(HeroFireTest, ADismissalMovesTheSelectionBackAndRefreshesTheRoster) {
    client.var.selectedHero.ListNumber = 4;
    confirmFor(4);
    EXPECT_EQ(postsOf("FireHero"), 1u) << "the confirmation sends once";
    // The reply carries the whole remaining roster, without hero 4, and the selection goes from 4
    // to 3.
    answer("FireHero", {{"ECode", 0},
                        {"User", client.masterData.User},
                        {"Heroes", json::array({hero(1), hero(2), hero(3)})}});
    EXPECT_EQ(client.var.selectedHero.ListNumber, 3);
    EXPECT_EQ(client.masterData.Heroes.size(), 3u);
    EXPECT_EQ(refreshes, 1);

    // This round starts from heroes 1 to 3 as left by the reply above. One step back from 1 would
    // give 0, which is no list position.
    client.var.selectedHero.ListNumber = 1;
    confirmFor(1);
    answer("FireHero",
           {{"ECode", 0}, {"User", client.masterData.User}, {"Heroes", json::array({hero(2), hero(3)})}});
    EXPECT_EQ(client.var.selectedHero.ListNumber, 1) << "never below 1";
}

TEST_F(HeroFireTest, AnErrorShowsItsTextAndLeavesEverything) {
    client.var.selectedHero.ListNumber = 4;
    confirmFor(4);
    // A nonzero ECode marks the failure; the reply has neither User nor Heroes to store.
    answer("FireHero", {{"ECode", 3}});
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_EQ(client.var.selectedHero.ListNumber, 4);
    EXPECT_EQ(client.masterData.Heroes.size(), 4u);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(HeroFireTest, CancelSendsNothing) {
    fire.open(4, [this] { ++refreshes; });
    loop.advance(300);
    // Index 1 is the cancel button, since the confirm comes first.
    tapCentre(*buttons()[1]);
    loop.advance(300);
    EXPECT_EQ(postsOf("FireHero"), 0u);
}

}  // namespace
