// The hero roster: its buttons and close by origin, the formation sent before the player moves on, the
// details of the selected hero, the default hero, the refusals of a dismissal and the empty roster.
#include <gtest/gtest.h>

#include "ui/heroes/RosterFixture.hpp"
#include "ui/popup/RosterOrigins.hpp"

namespace {

using heroestest::json;
using heroestest::RosterFixture;
using ui::popup::roster::ActionButtons;

using HerosListTest = RosterFixture;

// The result is filled by position, so these five calls must keep the field order of
// ActionButtons; swapped lines would compare one button with the expectation for another.
ActionButtons shownButtons(ui::popup::HerosList& roster) {
    return {roster.dismissalButton()->isVisible(), roster.participationButton()->isVisible(),
            roster.recruitingButton()->isVisible(), roster.arenaJoinButton()->isVisible(),
            roster.bwarJoinButton()->isVisible()};
}

TEST_F(HerosListTest, EachOriginShowsItsButtonsAndClosesToItsScreen) {
    // Fields that are not named keep their default, so each entry names just the buttons that are
    // to be visible.
    const ActionButtons home{.dismissal = true, .recruiting = true};
    const ActionButtons battle{.participation = true, .recruiting = true};
    // Origin 3 is left out because its buttons depend on the entry before it, which is tried
    // further down. Origins 2 and 4 both return to the region, but only 2 opens the enemy card
    // again.
    const struct {
        int origin;
        ActionButtons buttons;
        const char* closesTo;
        int enemyCards;
    } cases[] = {
        {1, home, "ui.Town", 0},
        {2, battle, "ui.Region", 1},
        {4, home, "ui.Region", 0},
        {5, battle, "ui.popup.Expansion", 0},
        {6, {.arenaJoin = true}, "ui.popup.Arena", 0},
        {7, battle, "ui.popup.Arena", 0},
        {8, {.bwarJoin = true}, "ui.popup.BWar", 0},
        {9, battle, "ui.popup.BWar", 0},
        {10, battle, "ui.popup.GatewayInfo", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.origin);
        // The counter and the scene are reset for each origin, so a card or a screen left by the
        // round before cannot satisfy the checks.
        enemyCards = 0;
        loop.scenes().gotoScene(kPrevious);
        loop.advance(300);
        auto& roster = open(c.origin);
        EXPECT_EQ(shownButtons(roster), c.buttons);
        roster.close();
        EXPECT_EQ(settled(), c.closesTo);
        EXPECT_EQ(enemyCards, c.enemyCards) << "the enemy card of the same point opens again";
    }

    // The assign entry keeps the buttons of the entry before and goes back where it came from.
    loop.scenes().gotoScene(kPrevious);
    loop.advance(300);
    // Origin 8 is opened and closed first to leave its button choice behind; origin 3 must then
    // show the same single button.
    open(8).close();
    settled();
    loop.scenes().gotoScene(kPrevious);
    loop.advance(300);
    auto& roster = open(3);
    EXPECT_EQ(shownButtons(roster), (ActionButtons{.bwarJoin = true}));
    roster.close();
    EXPECT_EQ(settled(), kPrevious);
}

TEST_F(HerosListTest, AChangedFormationIsSentOnceBeforeTheItemTabLeaves) {
    // With false, the "Form" that the roster sends on opening stays unanswered and is counted
    // here. After a plain open(1) the other tests count their "Form" posts from zero.
    auto& roster = open(1, false);
    ASSERT_EQ(postsOf("Form"), 1u) << "nothing was sent before";
    // The successful reply is what sets bApplyTroops, the mark that the server knows the
    // formation.
    answer("Form", formed());
    EXPECT_TRUE(client.var.selectedHero.bApplyTroops);

    roster.editor()->fnSortMilForm(1, 2, true);  // a move clears the sent mark
    EXPECT_FALSE(client.var.selectedHero.bApplyTroops);
    tapCentre(*roster.content()->tabs()[1]);
    EXPECT_EQ(postsOf("Form"), 2u) << "the changed formation first";
    EXPECT_EQ(settled(), "ui.popup.HeroItem") << "the tab does not wait for the reply";
    answer("Form", formed());

    // Nothing was moved since the last reply, so the formation is still marked as sent and the
    // count stays at 2.
    client.myLink.goHerosList();
    loop.advance(300);
    tapCentre(*roster.content()->tabs()[1]);
    settled();
    EXPECT_EQ(postsOf("Form"), 2u) << "leaving again without a change sends nothing";
}

TEST_F(HerosListTest, MovingTroopsThenChangingHeroSendsTheFirstHerosFormation) {
    auto& roster = open(1);
    roster.editor()->fnSortMilForm(1, 2, true);
    roster.carousel()->changeSelection(2);
    ASSERT_EQ(postsOf("Form"), 1u);
    // %7c is the encoded separator "|". The soldier type 1 that stood in slot 1 now stands in slot
    // 2, giving 0|1|0 and so on over nine cells. The closing 1 is the first hero: the post has to
    // be built before the selection moves to 2.
    EXPECT_EQ(lastBodyOf("Form"), "c=Form,0%7c1%7c0%7c0%7c0%7c0%7c0%7c0%7c0,1") << "the first hero's";
    EXPECT_EQ(client.var.selectedHero.ListNumber, 2);
    EXPECT_EQ(roster.nameLabel()->text(), "Hero 2");
}

TEST_F(HerosListTest, TheDetailsOfTheSelectedHero) {
    // Element 1 is hero 2. The labels show the first entry of Stat and StatItem as attack and the
    // second as defence, so 14 and 3 become "14(+3)". All of it is set before open(), which fills
    // the labels.
    client.masterData.Heroes[1]["Stat"] = {14, 9};
    client.masterData.Heroes[1]["StatItem"] = {3, 2};
    client.masterData.Heroes[1]["LeadershipMaxItem"] = 40;
    client.var.selectedHero.ListNumber = 2;
    auto& roster = open(1);
    EXPECT_EQ(roster.nameLabel()->text(), "Hero 2");
    EXPECT_TRUE(roster.defHeroButton()->isVisible());
    // The item bonus is shown beside the maximum and not added to it: 100(+40), not 140.
    EXPECT_EQ(roster.leadershipLabel()->text(), "Command  :0/100(+40)");
    EXPECT_EQ(roster.attackLabel()->text(), "Attack  :14(+3)");
    EXPECT_EQ(roster.defenceLabel()->text(), "Defence  :9(+2)");
    EXPECT_EQ(roster.ordersLabel()->text(), "War orders : 5/10");

    roster.carousel()->changeSelection(1);
    // Hero 1 is the default hero here, so it carries the suffix and has no button to be named
    // again.
    EXPECT_EQ(roster.nameLabel()->text(), "Hero 1 (Defence hero)");
    EXPECT_FALSE(roster.defHeroButton()->isVisible());
}

TEST_F(HerosListTest, NamingTheDefaultHeroWaitsForTheFormationAndShowsTheSuffix) {
    client.var.selectedHero.ListNumber = 2;
    auto& roster = open(1);
    // The move leaves the formation unsent, which is what makes nominate() send "Form" first and
    // hold back "SetDefHero" until the reply.
    roster.editor()->fnSortMilForm(1, 2, true);
    roster.nominate();
    EXPECT_EQ(postsOf("SetDefHero"), 0u) << "one after the other";
    answer("Form", formed());
    ASSERT_EQ(postsOf("SetDefHero"), 1u);
    EXPECT_EQ(lastBodyOf("SetDefHero"), "c=SetDefHero,2");

    answer("SetDefHero", {{"ECode", 3}});
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(roster.defHeroButton()->isVisible());

    // The formation was accepted above and has not changed, so this attempt needs no further
    // "Form" reply.
    roster.nominate();
    // The suffix and the button follow DefHeroId in the returned user record, so the reply has to
    // carry it.
    json named = client.masterData.User;
    named["DefHeroId"] = 2;
    answer("SetDefHero", {{"ECode", 0}, {"User", named}});
    EXPECT_EQ(roster.nameLabel()->text(), "Hero 2 (Defence hero)");
    EXPECT_FALSE(roster.defHeroButton()->isVisible());
    EXPECT_NE(dialogText().find("This hero now defends your town."), std::string::npos) << dialogText();
    answerDialog(1);
    // The role has passed to hero 2, so hero 1 can be named again.
    roster.carousel()->changeSelection(1);
    EXPECT_TRUE(roster.defHeroButton()->isVisible());
}

TEST_F(HerosListTest, DismissalRefusesTheDefaultHeroAndAnEquippedHero) {
    // Id 0 is an empty item slot and 1003 a worn item; one worn item is enough for the refusal.
    client.masterData.Heroes[1]["Items"] = json::array({{{"Id", 0}}, {{"Id", 1003}}});
    auto& roster = open(1);
    // The selection starts at hero 1, the default hero, who is refused by an error box before a
    // dialog is opened.
    roster.dismiss();
    EXPECT_EQ(alerts, std::vector<std::string>{"The hero who defends your town cannot be dismissed."});
    EXPECT_EQ(dialog(), nullptr);

    roster.carousel()->changeSelection(2);
    roster.dismiss();
    EXPECT_NE(dialogText().find("equipment"), std::string::npos) << dialogText();
    answerDialog(1);

    // Hero 3 is neither the default hero nor equipped, so the question appears, and answer 1 sends
    // the command.
    roster.carousel()->changeSelection(3);
    roster.dismiss();
    EXPECT_NE(dialogText().find("Dismiss this hero?"), std::string::npos) << dialogText();
    answerDialog(1);
    // The reply holds heroes 1 and 2, so the selection of 3 steps back to 2, which is still a
    // valid position.
    json remaining = json::array({client.masterData.Heroes[0], client.masterData.Heroes[1]});
    answer("FireHero", {{"ECode", 0}, {"User", client.masterData.User}, {"Heroes", remaining}});
    EXPECT_EQ(client.var.selectedHero.ListNumber, 2);
    EXPECT_EQ(roster.carousel()->count(), 2) << "the roster was refreshed";
}

TEST_F(HerosListTest, RecruitingAlwaysSendsTheFormationFirst) {
    auto& roster = open(1);
    // No troop was moved, yet "Form" goes out, unlike on the item tab, where an unchanged
    // formation is not sent again. The recruiting screen opens only on the reply.
    roster.recruit();
    EXPECT_EQ(recruitings, 0);
    ASSERT_EQ(postsOf("Form"), 1u);
    // The hero list is handed over to selectedHero before the reply arrives, since the recruiting
    // screen reads it from there.
    EXPECT_EQ(client.var.selectedHero.Heroes.size(), 3u);
    answer("Form", formed());
    EXPECT_EQ(recruitings, 1);
}

TEST_F(HerosListTest, AnEmptyRosterShowsNoHeroAndSendsNothing) {
    storeHeroes(json::array());
    // No "Form" is expected on opening, so there is no reply to give.
    auto& roster = open(1, false);
    EXPECT_EQ(roster.nameLabel()->text(), "No hero");
    EXPECT_EQ(roster.leadershipLabel()->text(), "Command  :0/0(+0)");
    EXPECT_EQ(roster.attackLabel()->text(), "Attack  :0(+0)");
    EXPECT_FALSE(roster.defHeroButton()->isVisible());
    EXPECT_EQ(roster.skillIcon(), nullptr);
    EXPECT_TRUE(roster.dismissalButton()->getDisabled());
    EXPECT_TRUE(roster.recruitingButton()->getDisabled());
    // Closing is a point at which a formation could be sent, so the count is taken after it.
    roster.close();
    settled();
    EXPECT_EQ(postsOf("Form"), 0u);
}

TEST_F(HerosListTest, WarOrdersGateParticipationExceptForTheGateway) {
    json user = client.masterData.User;
    // Half a war order is not enough to take part. The same stock is used for both origins, so
    // only the origin makes the difference.
    user["Res"]["War"] = 0.5;
    store(user);
    EXPECT_TRUE(open(2).participationButton()->getDisabled());
    roster().close();
    settled();
    EXPECT_FALSE(open(10).participationButton()->getDisabled());
}

TEST_F(HerosListTest, AnArenaChallengeShowsOnlyTheRegisteredHero) {
    // The registered hero is read from Army.h of the arena record. Element 2 is hero 3.
    client.var.selectedArena.arenaInfo = {{"Army", {{"h", client.masterData.Heroes[2]}}}};
    // The carousel holds one hero while ListNumber is 3, so the position in the full roster must
    // not be used as an index into the short list.
    client.var.selectedHero.ListNumber = 3;
    auto& roster = open(7);
    EXPECT_EQ(roster.carousel()->count(), 1);
    EXPECT_EQ(roster.nameLabel()->text(), "Hero 3");
}

}  // namespace
