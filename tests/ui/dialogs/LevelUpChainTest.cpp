/*
 * Stores one user or hero record after another in a client's master data and checks which notices
 * the difference between them puts into the alert queue. The first record only sets the starting
 * level; the second, with a higher one, queues the dialogs. Nothing appears until allPop releases
 * the queue, and from there confirming the level-up dialog carries the chain on by itself. The
 * harness counts tutorial starts, and posts wait in a list until a test answers them, so effects
 * before and after a reply can be told apart.
 */
#include <gtest/gtest.h>

#include "libs/utils/LogoutUtil.hpp"
#include "support/TestClient.hpp"
#include "ui/dialogs/DialogHarness.hpp"

namespace {

namespace EffectType = libs::enum_::EffectType;
using dialogtest::DialogHarness;

// The Id is fixed at 1, so successive records read as one account changing level; a test that
// needs another account has to overwrite it.
nlohmann::json user(int level, int cap, int coin = 10) {
    return {{"Id", 1}, {"Lv", level}, {"LvMax", cap}, {"Coin", coin}, {"Buildings", nlohmann::json::array()}};
}

// A client whose town exists and which already holds a starting level. The harness is built from
// t, so t has to stay declared before it.
struct Town {
    testsupport::TestClient t;
    DialogHarness h{t.client(), t.platform()};

    // The hook comes before any level rise, since the queue is filled while a record is being
    // stored. This first record queues nothing itself.
    Town(int level, int cap) {
        t.client().hooks.townExists = [] { return true; };
        t.client().masterData.update(user(level, cap));
    }
    // Releases the queue and confirms every dialog it shows; gives the number shown.
    int confirmAll() {
        // allPop runs only once: later dialogs count only if confirming the one before brought
        // them up. A dialog already standing at the call is counted too.
        int shown = 0;
        h.alert.allPop();
        while (h.top()) {
            ++shown;
            h.press(1);
            // 200 ms covers the fade of the confirmed dialog, so top() then gives the next dialog
            // or null and the loop can end.
            h.loop().advance(200);
        }
        return shown;
    }
};

TEST(LevelUpChain, LevelFourToFiveQueuesTheLevelUpThenTheReviewPromptWhichConfirmingShowsAtOnce) {
    Town town(4, 10);
    town.t.client().masterData.update(user(5, 10));
    EXPECT_TRUE(town.h.dialogs().empty());
    EXPECT_EQ(town.h.alert.queued(), 2u);
    // Reading the sounds also empties the list, so the later check sees only those made by the
    // release.
    town.h.played();

    town.h.alert.allPop();
    ui::control::AlertDialog* levelUp = town.h.top();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_NE(levelUp->lvup(), nullptr);
    EXPECT_NE(DialogHarness::textOf(*levelUp).find("level 5"), std::string::npos);
    EXPECT_EQ(town.h.played(), (std::vector<int>{EffectType::L_CASTLE, EffectType::C_OPEN}));

    // There is no second allPop here: the review prompt has to come from the confirmation itself.
    town.h.press(1);
    EXPECT_EQ(town.h.tutorialStarts, 0);  // 5 is a multiple of 5
    ui::control::AlertDialog* review = town.h.top();
    ASSERT_NE(review, nullptr);
    EXPECT_NE(review, levelUp);
    EXPECT_EQ(review->buttonCount(), 2u);
    EXPECT_EQ(town.h.alert.queued(), 0u);
}

TEST(LevelUpChain, WhatEachLevelRiseQueuesAndHowOftenConfirmingStartsTheTutorial) {
    // A row gives the stored level before and after and the level cap. The dialogs number is
    // checked twice, as entries queued by the update and as dialogs shown by confirming through
    // the chain. For 5 to 6 with cap 6, the level-up and level-cap dialogs each start the
    // tutorial, giving 2 and 2; for 9 to 10 only the level-cap one does, giving 2 and 1.
    struct Case {
        int from, to, cap;
        bool tradeShow;
        int dialogs, tutorialStarts;
    };
    const Case cases[] = {
        {3, 4, 10, false, 1, 1},   // the level-up dialog alone
        {4, 5, 10, false, 2, 0},   // and the review prompt; a multiple of 5 leaves the tutorial
        {4, 5, 10, true, 1, 0},    // the trade-show build has no review prompt
        {5, 6, 6, false, 2, 2},    // the cap reached: the level-cap dialog follows and starts it too
        {9, 10, 10, false, 2, 1},  // the level-cap dialog starts it even at a multiple of 5
        {3, 7, 10, false, 1, 1},   // levels skipped in one record give one dialog
        {6, 7, 10, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        Town town(c.from, c.cap);
        // Set between the two records because the update below decides what is queued; a later
        // change would miss it.
        town.t.client().application.constant.IS_VELMOR = c.tradeShow;
        town.t.client().masterData.update(user(c.to, c.cap));
        EXPECT_EQ(town.h.alert.queued(), static_cast<std::size_t>(c.dialogs));
        EXPECT_EQ(town.confirmAll(), c.dialogs);
        EXPECT_EQ(town.h.tutorialStarts, c.tutorialStarts);
    }
}

// The same rise from 3 to 4 queues one dialog in the table above; the difference is that this test
// does not set townExists to answer true.
TEST(LevelUpChain, NoLevelUpDialogWithoutTheTown) {
    testsupport::TestClient t;
    DialogHarness h{t.client(), t.platform()};
    t.client().masterData.update(user(3, 10));
    t.client().masterData.update(user(4, 10));
    EXPECT_EQ(h.alert.queued(), 0u);
}

TEST(LevelUpChain, TheReviewRewardIsStoredOrAnAnsweredErrorSaysItWasTaken) {
    for (const bool granted : {true, false}) {
        Town town(4, 10);
        town.t.client().masterData.update(user(5, 10));
        town.h.alert.allPop();
        town.h.press(1);
        town.h.press(1);  // the review prompt's confirm
        // The claim is posted and the store page opened on the confirming tap, before any reply,
        // so both are checked ahead of the two outcomes.
        auto& posts = town.t.posts().posts;
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(posts[0].body, "c=GetReward,0");  // store type 5 claims the review type 0
        const auto& opened = town.t.platform().services.nativeUi.openedUrls();
        ASSERT_EQ(opened.size(), 1u);
        // rfind with start position 0 can match only at the beginning, which makes this a prefix
        // check.
        EXPECT_EQ(opened[0].rfind("market://details?id=", 0), 0u);
        town.h.loop().advance(200);
        EXPECT_TRUE(town.h.dialogs().empty());

        if (granted) {
            // The reply brings a whole user record. Its level is still 5, so the coins go from 10
            // to 25 without another level rise.
            town.t.posts().answer(0, R"({"ECode":0,"User":{"Id":1,"Lv":5,"LvMax":10,"Coin":25}})");
            EXPECT_EQ(town.t.client().masterData.User["Coin"], 25);
            EXPECT_TRUE(town.h.dialogs().empty());
        } else {
            // A refusal is shown at once, with no release of the queue.
            town.t.posts().answer(0, R"({"ECode":-1})");
            ASSERT_NE(town.h.top(), nullptr);
            EXPECT_NE(DialogHarness::textOf(*town.h.top()).find("already received"), std::string::npos);
        }
    }
}

TEST(LevelUpChain, AChainQueuedForOneAccountGoesAtItsLogOutAndOtherNoticesStay) {
    Town town(4, 10);
    town.t.client().masterData.update(user(5, 10));  // the level-up and the review prompt
    town.t.client().masterData.updateHeroes(nlohmann::json::parse(R"([{"Id":1,"Name":"Arthur","Lv":3}])"));
    town.t.client().masterData.updateHeroes(nlohmann::json::parse(R"([{"Id":1,"Name":"Arthur","Lv":4}])"));
    town.h.alert.push(town.h.alert.label("for whoever comes"));
    // The four are the level-up, the review prompt, the hero's level-up and the plain label; only
    // the label may outlive the log-out.
    ASSERT_EQ(town.h.alert.queued(), 4u);

    libs::utils::LogoutUtil(town.t.client()).logout();
    nlohmann::json next = user(2, 10);
    next["Id"] = 2;
    town.t.client().masterData.update(next);
    // Counted after the log-out and the new record, so posts made by those steps do not disturb
    // the comparison below.
    const std::size_t sent = town.t.posts().posts.size();
    town.h.alert.allPop();
    ASSERT_NE(town.h.top(), nullptr);
    EXPECT_NE(DialogHarness::textOf(*town.h.top()).find("for whoever comes"), std::string::npos);
    // The label's dialog is already up and the queue is empty, so the count of 1 is that dialog
    // and nothing after it.
    EXPECT_EQ(town.confirmAll(), 1);
    EXPECT_EQ(town.h.tutorialStarts, 0) << "the other account's confirmation started no tutorial";
    EXPECT_EQ(town.t.posts().posts.size(), sent) << "nor claimed its review reward";
    EXPECT_EQ(town.h.alert.queued(), 0u);
}

TEST(LevelUpChain, AHeroLevelUpIsQueuedWithItsSoundAndLeavesTheNextNoticeQueued) {
    testsupport::TestClient t;
    DialogHarness h{t.client(), t.platform()};
    t.client().masterData.updateHeroes(nlohmann::json::parse(R"([{"Id":1,"Name":"Arthur","Lv":3}])"));
    t.client().masterData.updateHeroes(nlohmann::json::parse(R"([{"Id":1,"Name":"Arthur","Lv":4}])"));
    h.alert.push(h.alert.label("later"));
    ASSERT_EQ(h.alert.queued(), 2u);
    h.played();

    h.alert.allPop();
    ASSERT_NE(h.top(), nullptr);
    EXPECT_NE(DialogHarness::textOf(*h.top()).find("Arthur reached level 4"), std::string::npos);
    EXPECT_EQ(h.played(), (std::vector<int>{EffectType::L_HERO, EffectType::C_OPEN}));
    h.press(1);
    h.loop().advance(200);
    EXPECT_TRUE(h.dialogs().empty());
    // Confirming the player's own level-up brings the next entry at once; a hero's leaves the rest
    // for another release.
    EXPECT_EQ(h.alert.queued(), 1u);
}

// challengeResult takes no argument and works from the stored Challenge value, so the record has
// to be updated before each call.
TEST(LevelUpChain, AGatewayResultShowsItsStageAndNothingBelowTheFirst) {
    testsupport::TestClient t;
    DialogHarness h{t.client(), t.platform()};
    t.client().masterData.update({{"Lv", 3}, {"Challenge", 0}});
    h.alert.challengeResult();
    EXPECT_EQ(h.alert.queued(), 0u);
    t.client().masterData.update({{"Lv", 3}, {"Challenge", 23}});
    h.alert.challengeResult();
    h.alert.allPop();
    ASSERT_NE(h.top(), nullptr);
    EXPECT_NE(DialogHarness::textOf(*h.top()).find("3-3"), std::string::npos);
}

}  // namespace
