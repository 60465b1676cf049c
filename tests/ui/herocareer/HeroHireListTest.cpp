// The hiring screen: the hire rule of hero count and 100 gold per hero owned, the list fetched with the force
// text ("true" once after a paid refresh), a hire that refreshes the list, and a refused list shown as its
// error text.
#include <gtest/gtest.h>

#include "ui/herocareer/HeroCareerFixture.hpp"
#include "ui/popup/HeroHireList.hpp"

namespace {

using herocareertest::json;
using ui::popup::HeroHireList;

// One row of the rule: whether a visitor is shown, heroes owned and their maximum, the gold in
// hand, and the expected answer.
struct HireCase {
    const char* name;
    bool shown;
    int64_t count, limit;
    double gold;
    bool allowed;
};

// The count must be below the maximum, while gold may equal the cost. With 3 heroes the cost is 3
// x 100 = 300, so 300 passes and 299 fails; with none it is 0, and no gold is enough. Without a
// visitor even 10000 gold does not help.
TEST(HeroHireListRule, HiringNeedsAVisitorRoomAndAHundredGoldPerHeroOwned) {
    const HireCase cases[] = {
        {"count at the maximum, gold enough", true, 5, 5, 10000, false},
        {"gold exactly 100 x HeroCnt", true, 3, 5, 300, true},
        {"gold one short", true, 3, 5, 299, false},
        {"no hero owned costs nothing", true, 0, 5, 0, true},
        {"no visitor shown", false, 1, 5, 10000, false},
    };
    for (const HireCase& c : cases)
        EXPECT_EQ(HeroHireList::hireAllowed(c.shown, c.count, c.limit, c.gold), c.allowed) << c.name;
}

struct HeroHireListTest : herocareertest::HeroCareerFixture {
    HeroHireList* screen = nullptr;

    // Gold 300 is exactly the cost with 3 heroes, so one more hero owned turns the button off.
    // Opening the screen already sends one GetVisitHeroes, which is why the request counts in the
    // tests start at 1.
    HeroHireListTest() {
        json record = user(json::array(), {{"Gold", 300}});
        record["HeroCnt"] = 3;
        record["HeroesMax"] = 5;
        record["Coin"] = 50;
        record["Vip"] = 5;  // opens "HeroHire"
        store(record);
        screen = open<HeroHireList>(&libs::utils::MyLink::goHeroHireList);
    }
    // Ids start at 21, so the third visitor has id 23 and cannot be mistaken for its place in the
    // list.
    static json visitors(int count) {
        json list = json::array();
        for (int id = 1; id <= count; ++id) list.push_back(hero(20 + id));
        return list;
    }
};

TEST_F(HeroHireListTest, ThePaidRefreshSendsTrueOnceThenFalse) {
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(lastBodyOf("GetVisitHeroes"), "c=GetVisitHeroes,false");
    answer("GetVisitHeroes", {{"ECode", 0}, {"Heroes", visitors(2)}});
    EXPECT_EQ(screen->nameLabel()->text(), "Hero 21");
    EXPECT_FALSE(screen->hireButton()->getDisabled()) << "gold exactly 100 x HeroCnt";

    tapCentre(*screen->resetButton());
    answerDialog(0);  // the gem confirmation's execute
    EXPECT_EQ(lastBodyOf("GetVisitHeroes"), "c=GetVisitHeroes,true");
    // 50 less the price of 5, taken off before the reply arrives.
    EXPECT_EQ(client.masterData.User["Coin"], 45) << "the price taken off on the client";
    answer("GetVisitHeroes", {{"ECode", 0}, {"Heroes", visitors(3)}});
    // The force flag must be cleared after the paid refresh, or the next ordinary one would send
    // "true" again.
    EXPECT_FALSE(screen->forceRefresh());
    screen->refreshList();  // as the next entry or a hire does
    EXPECT_EQ(postsOf("GetVisitHeroes"), 3u);
    EXPECT_EQ(lastBodyOf("GetVisitHeroes"), "c=GetVisitHeroes,false");
}

// The one request counted is that of the opening. The grade is lowered after the screen is open,
// so the button has to check it at the tap.
TEST_F(HeroHireListTest, AGradeWithoutTheRefreshGetsTheVipNoticeAndNoRequest) {
    json record = client.masterData.User;
    record["Vip"] = 1;
    store(record);
    tapCentre(*screen->resetButton());
    EXPECT_EQ(postsOf("GetVisitHeroes"), 1u);
    EXPECT_TRUE(shows(client.text.getDesc("UI", "TEXT_VIPLEVEL_NECESSARY", {"5"})));
}

TEST_F(HeroHireListTest, AHireRefreshesTheListAtTheSamePlaceAndAnErrorChangesNothing) {
    answer("GetVisitHeroes", {{"ECode", 0}, {"Heroes", visitors(3)}});
    // Places count from 1: the third visitor is id 23, the id the hire must send.
    screen->carousel()->changeSelection(3);
    loop.advance(300);
    tapCentre(*screen->hireButton());
    answerDialog(0);
    EXPECT_EQ(lastBodyOf("HireHero"), "c=HireHero,23");
    // A refused hire gives one alert and asks for no new list, so the carousel keeps its visitors
    // and the hire can be tried again.
    answer("HireHero", {{"ECode", -5006}});
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_EQ(postsOf("GetVisitHeroes"), 1u);

    tapCentre(*screen->hireButton());
    answerDialog(0);
    json record = client.masterData.User;
    // The count rises to 4 while gold stays at 300, so the refreshed screen must take its cost
    // from the stored reply.
    record["HeroCnt"] = 4;
    answer("HireHero", {{"ECode", 0}, {"User", record}, {"Heroes", json::array({hero(1)})}});
    EXPECT_EQ(postsOf("GetVisitHeroes"), 2u);
    answer("GetVisitHeroes", {{"ECode", 0}, {"Heroes", visitors(2)}});
    // Place 3 no longer exists in a list of two, so the selection falls back to the last visitor.
    EXPECT_EQ(screen->place(), 2) << "clamped to the shorter list";
    EXPECT_EQ(screen->costLabel()->text(), client.text.getName("UI", "TEXT_APPOINTMENT_EXPENSES") + " : 400");
    // There is still room, 4 of 5, but the cost is now 4 x 100 = 400.
    EXPECT_TRUE(screen->hireButton()->getDisabled()) << "300 gold for a fifth hero";
}

// An error leaves no visitor to show, and without one the hire stays disabled although gold 300
// meets the cost.
TEST_F(HeroHireListTest, ARefusedListShowsItsErrorTextAndKeepsTheEmptyState) {
    answer("GetVisitHeroes", {{"ECode", -5003}});
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], client.text.getErrorMsg(-5003));
    EXPECT_EQ(screen->nameLabel()->text(), client.text.getName("UI", "HELO_NOT_APPOINTMENT"));
    EXPECT_TRUE(screen->hireButton()->getDisabled());
}

}  // namespace
