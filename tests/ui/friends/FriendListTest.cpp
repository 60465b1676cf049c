// The friend list and the received-requests tab against scripted pages: the rows, paging by anchor, the
// delete mode, the reload after a removal, trades and their daily limit, the gem gift, the badges.
#include <gtest/gtest.h>

#include <algorithm>

#include "ui/friends/FriendFixture.hpp"
#include "ui/popup/FriendRecord.hpp"

namespace {

using friendtest::FriendFixture;
using friendtest::json;
using ui::popup::FriendDate;
using ui::popup::FriendList;
using ui::popup::FriendRequestedList;

struct FriendListTest : FriendFixture {
    // The whole label must match, not a part of it, so looking for "2" does not succeed because of
    // a date that contains a 2.
    bool shows(const platform::DisplayObject& object, const std::string& text) {
        const auto all = texts(object);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
};

TEST(FriendRecordTest, DatesKeepTheirDigitsAndRegionsCountTheirBits) {
    // The server's date may come as text or as a number. The number has 14 digits and does not fit
    // in 32 bits.
    for (const json& sent : {json("20130507090512"), json(20130507090512)}) {
        const FriendDate date = FriendDate::decodeDate(sent);
        EXPECT_EQ(date.dayText(), "2013/05/07");
        EXPECT_EQ(date.timeText(), "09:05");
    }
    EXPECT_EQ(FriendDate::decodeDate(json("2013")).dayText(), "");
    EXPECT_EQ(FriendDate::decodeDate(json()).timeText(), "");
    // The count is the number of set bits: bits 3 and 7 give 2, and the 17 lowest bits give 17. A
    // negative value counts as 0, not as its many sign bits, and so does a value that is no
    // number.
    const struct {
        json regions;
        int count;
    } cases[] = {{0, 0}, {(1 << 3) | (1 << 7), 2}, {(1 << 17) - 1, 17}, {-5, 0}, {"x", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.regions.dump());
        EXPECT_EQ(ui::popup::FriendRecord::regionCount({{"Regions", c.regions}}), c.count);
    }
}

TEST_F(FriendListTest, ARowShowsTheFriendAsTheRecordGivesIt) {
    json page = json::array({row(30, "Cid", true, (1 << 3) | (1 << 7))});
    FriendList* list = openFriends(page);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rows().size(), 1u);
    const platform::Group& shown = *list->rows()[0].group;
    // Level and name share one label here, with two spaces between them.
    EXPECT_TRUE(shows(shown, "Lv.7  Cid"));
    EXPECT_TRUE(shows(shown, "Arabia"));
    EXPECT_TRUE(shows(shown, "2013/05/07"));
    EXPECT_TRUE(shows(shown, "09:05"));
    EXPECT_TRUE(shows(shown, "2"));
    EXPECT_EQ(list->counterLabel()->text(), "37/100");
    EXPECT_EQ(list->content()->tabs().size(), 2u);  // no messenger tab in this build
}

TEST_F(FriendListTest, TheMessengerEditionShowsTheMessengerTabAndNicknames) {
    // The store type and the messenger's friends are set before the tab opens, so the first build
    // of the tabs and rows already sees them.
    client.application.constant.STORE_TYPE = 5;
    client.talpo.setTalpoFriendMap(json::array({{{"user_id", "3330"}, {"nickname", "Pal"}}}));
    FriendList* list = openFriends(json::array({row(30, "Cid"), row(20, "Bea")}));
    ASSERT_NE(list, nullptr);
    const auto& tabs = list->content()->tabs();
    ASSERT_EQ(tabs.size(), 3u);
    // The messenger tab pushes the requests tab from second to third place.
    EXPECT_EQ(tabs[2].get(), list->window().requestsTab());
    EXPECT_TRUE(shows(*list->rows()[0].group, "Pal"));  // TalpoId 3330 is a messenger friend
    // Friend 20 has the messenger id 20 * 111 = 2220, which is not in the map, so no nickname is
    // shown.
    EXPECT_FALSE(shows(*list->rows()[1].group, "Pal"));
}

TEST_F(FriendListTest, PagingAsksByTheFirstOrLastFriendAndKeepsThePageOnAnEmptyReply) {
    FriendList* list = openFriends(threeRows());
    tap(centreOf(*list->leftButton()));
    // The left button sends the first row's id with 0, the right button the last row's id with 1.
    // For the rows 30, 20, 10 that makes 30,0 and 10,1.
    EXPECT_EQ(lastBody(), "c=FrGet,3,30,0");
    answerLast(json::array());
    EXPECT_EQ(list->rows().size(), 3u);
    // The page's anchor changes only with a reply that has rows. If it moved on an empty one, a
    // later reload would ask for a page other than the one on show.
    EXPECT_EQ(list->page().id, 0);

    tap(centreOf(*list->rightButton()));
    EXPECT_EQ(lastBody(), "c=FrGet,3,10,1");
    answerLast(json::array({row(9, "Zed")}));
    // The page keeps the anchor it was asked by, 10, and not the id of the row it brought, so that
    // the same request can be sent again.
    EXPECT_EQ(list->page().id, 10);
    EXPECT_EQ(list->page().status, 1);
    ASSERT_EQ(list->rows().size(), 1u);
    EXPECT_EQ(list->rows()[0].record["FriendId"], 9);
}

TEST_F(FriendListTest, DeleteModeShowsOneRemoveButtonAtATimeAndSurvivesAReload) {
    FriendList* list = openFriends(threeRows());
    tap(centreOf(*list->deleteButton()));
    EXPECT_TRUE(list->onDelete());
    // In delete mode each row swaps its usual buttons for the mark that leads to the remove
    // button.
    for (const auto& r : list->rows()) {
        EXPECT_TRUE(r.mark->isVisible());
        EXPECT_FALSE(r.action->isVisible());
    }
    tap(centreOf(*list->rows()[0].markButton));
    EXPECT_TRUE(list->markTurned(0));
    EXPECT_TRUE(list->rows()[0].remove->isVisible());
    // Turning the second mark turns the first one back, so two remove buttons are never out
    // together.
    tap(centreOf(*list->rows()[1].markButton));
    EXPECT_FALSE(list->markTurned(0));
    EXPECT_FALSE(list->rows()[0].remove->isVisible());
    EXPECT_TRUE(list->rows()[1].remove->isVisible());

    tap(centreOf(*list->rows()[1].remove));
    EXPECT_EQ(lastBody(), "c=FrDelete,20");
    answerLast({{"ECode", -7006}});  // an error reloads all the same, showing nothing
    // Two other rows remain, so the page is asked for again with its own anchor, here 0,0.
    EXPECT_EQ(lastBody(), "c=FrGet,3,0,0");
    answerLast(json::array({row(30, "Cid"), row(10, "Abe")}));
    ASSERT_EQ(list->rows().size(), 2u);
    EXPECT_TRUE(list->onDelete());
    // The rows were built anew by the reply, so they must take delete mode from the list and not
    // from the old rows.
    EXPECT_TRUE(list->rows()[0].mark->isVisible());
    EXPECT_FALSE(list->rows()[0].action->isVisible());

    // Leaving the scene and coming back does not end delete mode. The pointer from the first
    // opening is used again, so the test also relies on the scene object being kept.
    go(&libs::utils::MyLink::goTownFade);
    go(&libs::utils::MyLink::goFriendListTab);
    answerLast(threeRows());
    loop.advance(16);
    EXPECT_TRUE(list->onDelete());
    EXPECT_FALSE(list->rows()[2].action->isVisible());

    tap(centreOf(*list->addButton()));  // the add button ends delete mode first
    EXPECT_FALSE(list->onDelete());
    EXPECT_TRUE(list->rows()[2].action->isVisible());
    EXPECT_TRUE(list->addFriendOverlay().activity());
}

// Asking again for the page after friend 10 would find nothing once Zed is gone. The list
// therefore asks by the removed friend's own id in the other direction, 9,0, and that becomes the
// page's new anchor.
TEST_F(FriendListTest, RemovingTheOnlyRowLoadsThePageBeforeIt) {
    FriendList* list = openFriends(threeRows());
    tap(centreOf(*list->rightButton()));
    answerLast(json::array({row(9, "Zed")}));
    tap(centreOf(*list->deleteButton()));
    tap(centreOf(*list->rows()[0].markButton));
    tap(centreOf(*list->rows()[0].remove));
    EXPECT_EQ(lastBody(), "c=FrDelete,9");
    answerLast({{"ECode", 0}});
    EXPECT_EQ(lastBody(), "c=FrGet,3,9,0");
    answerLast(threeRows());
    EXPECT_EQ(list->page().id, 9);
    EXPECT_EQ(list->page().status, 0);
    EXPECT_EQ(list->rows().size(), 3u);
}

TEST_F(FriendListTest, TradeButtonsFollowTradableAndTheDailyLimit) {
    json page = threeRows();
    page[1]["Tradable"] = false;
    FriendList* list = openFriends(page);
    EXPECT_FALSE(list->tradeButton(0)->getDisabled());
    EXPECT_TRUE(list->tradeButton(1)->getDisabled());

    tap(centreOf(*list->tradeButton(0)));
    EXPECT_EQ(lastBody(), "c=FrTrade,30");
    // The button closes on the tap, before any answer, so a second tap cannot send the same trade
    // twice.
    EXPECT_TRUE(list->tradeButton(0)->getDisabled());
    answerLast({{"ECode", -7007}});
    EXPECT_FALSE(list->tradeButton(0)->getDisabled());  // an error leaves it usable
    ASSERT_FALSE(hud.alerts.empty());
    EXPECT_EQ(hud.alerts.back(), client.text.getErrorMsg(-7007));

    // This answer carries the counters alone, without a user record. With 100 the limit is reached
    // and all three buttons close, not just the tapped one.
    json counters = json::array({{{"Count", 100}}, {{"Count", 0}}, {{"Count", 0}}});
    tap(centreOf(*list->tradeButton(0)));
    answerLast({{"ECode", 0}, {"CountAct", counters}, {"ItemId", 100}, {"Amount", 1}});
    EXPECT_EQ(list->counterLabel()->text(), "100/100");
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(list->tradeButton(i)->getDisabled()) << i;
    EXPECT_EQ(client.masterData.User["CountAct"], counters);

    go(&libs::utils::MyLink::goTownFade);
    go(&libs::utils::MyLink::goFriendListTab);
    // These rows are all tradable again, so only the counter in the user record can keep the
    // button closed.
    answerLast(threeRows());
    loop.advance(16);
    EXPECT_TRUE(list->tradeButton(0)->getDisabled());  // at 100 from the start
}

// The other form of the answer brings the whole user record. At 38 the limit is still far off, so
// only the traded friend's button closes and the others stay open.
TEST_F(FriendListTest, ATradeAnsweredWithTheUserRecordCountsAndClosesThatButton) {
    FriendList* list = openFriends(threeRows());
    json user = client.masterData.User;
    user["CountAct"][0]["Count"] = 38;
    tap(centreOf(*list->tradeButton(2)));
    answerLast({{"ECode", 0}, {"User", user}, {"ItemId", 100}, {"Amount", 1}});
    EXPECT_EQ(list->counterLabel()->text(), "38/100");
    EXPECT_TRUE(list->tradeButton(2)->getDisabled());
    EXPECT_FALSE(list->tradeButton(0)->getDisabled());
}

TEST_F(FriendListTest, TheGemGiftNamesTheFriendForThePurchase) {
    FriendList* list = openFriends(threeRows());
    tap(centreOf(*list->giftButton(1)));
    // The gift button leaves the friend in the client's shared charge info, where the purchase
    // finds whom to credit. Row 1 is Bea, with id 20.
    const auto& info = client.var.chargeInfo;
    EXPECT_EQ(info.type, ui::var::ChargeInfo::kForFriend);
    EXPECT_EQ(info.friendId, 20);
    EXPECT_EQ(info.friendName, "Bea");
}

TEST_F(FriendListTest, TheRequestsBadgeFollowsTheCountAndGoesForGoodAtZero) {
    FriendList* list = openFriends(threeRows());
    ui::control::PopupTab* requests = list->window().requestsTab();
    ASSERT_TRUE(requests->getHaveNotice());
    EXPECT_EQ(requests->noticeTxt()->text(), "5");
    // Changing the record does not touch the badge by itself. The test turns a page after each
    // change, because the badge is brought up to date when a page is answered.
    client.masterData.User["NewsCnt"][3] = 0;
    tap(centreOf(*list->rightButton()));
    answerLast(json::array({row(9, "Zed")}));
    EXPECT_FALSE(requests->getHaveNotice());
    // A count above zero does not bring a removed badge back while this list stays open.
    client.masterData.User["NewsCnt"][3] = 2;
    tap(centreOf(*list->leftButton()));
    answerLast(threeRows());
    EXPECT_FALSE(requests->getHaveNotice());
}

TEST_F(FriendListTest, TheRequestsTabMarksTheRequestsSeenAndReloadsAfterAnAccept) {
    int badgeCleared = 0;
    client.hooks.hudFriendBadgeClear = [&badgeCleared] { ++badgeCleared; };
    FriendRequestedList* list = openRequests(threeRows());
    ASSERT_NE(list, nullptr);
    // Opening the tab is enough to set the count of unseen requests to 0 in the user record, with
    // no accept needed.
    EXPECT_EQ(client.masterData.User["NewsCnt"][3], 0);
    EXPECT_GE(badgeCleared, 1);
    // Unlike the friend list, this tab puts level and name in separate labels, and day and time in
    // a single one.
    EXPECT_TRUE(shows(*list->rows()[0].group, "Lv.7"));
    EXPECT_TRUE(shows(*list->rows()[0].group, "Cid"));
    EXPECT_TRUE(shows(*list->rows()[0].group, "2013/05/07 09:05"));

    tap(centreOf(*list->acceptButton(1)));
    EXPECT_EQ(lastBody(), "c=FrAccept,20");
    EXPECT_TRUE(list->acceptButton(1)->getDisabled());
    answerLast({{"ECode", 0}});
    EXPECT_EQ(lastBody(), "c=FrGet,2,0,0");  // the same page again
    answerLast(json::array({row(30, "Cid")}));
    ASSERT_EQ(list->rows().size(), 1u);

    tap(centreOf(*list->acceptButton(0)));
    // A refused accept reloads as well, so a request that is no longer valid does not stay on
    // show.
    answerLast({{"ECode", -7005}});
    EXPECT_EQ(lastBody(), "c=FrGet,2,30,0");  // the only row: the page before it
    answerLast(json::array());
    // An empty reply to this reload clears the rows, whereas an empty reply to paging in the
    // friend list keeps them. The accepted or refused row must not remain.
    EXPECT_TRUE(list->rows().empty());
    const std::size_t sent = postCount();
    tap(centreOf(*list->leftButton()));
    EXPECT_EQ(postCount(), sent);  // no rows, nothing to page by
}

TEST_F(FriendListTest, TheAddFriendOverlaySendsTheTypedNameAndShowsARefusal) {
    FriendList* list = openFriends(threeRows());
    tap(centreOf(*list->addButton()));
    // The overlay is tapped only after this wait, when its fade-in is over.
    loop.advance(250);  // the overlay's fade-in
    ui::popup::FriendRequest& overlay = list->addFriendOverlay();
    ASSERT_TRUE(overlay.activity());
    const std::size_t sent = postCount();
    tap(centreOf(*overlay.confirmButton()));
    EXPECT_EQ(postCount(), sent);  // an empty name sends nothing
    EXPECT_TRUE(overlay.activity());

    overlay.nameField()->setText("Nobody");
    tap(centreOf(*overlay.confirmButton()));
    EXPECT_EQ(lastBody(), "c=FrRequest,Nobody");
    answerLast({{"ECode", -7001}});
    // The refusal closes the overlay too, and the error text appears as an alert.
    EXPECT_FALSE(overlay.activity());
    ASSERT_FALSE(hud.alerts.empty());
    EXPECT_EQ(hud.alerts.back(), client.text.getErrorMsg(-7001));
}

}  // namespace
