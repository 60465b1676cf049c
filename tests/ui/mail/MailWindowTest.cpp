// The mail window's list tabs against scripted pages: badges, paging by anchor, the detail panel, deleting
// one entry or a page, item mail and the letter tabs' reply hand-over.
#include <gtest/gtest.h>

#include "ui/mail/MailFixture.hpp"
#include "ui/popup/NewsItem.hpp"
#include "ui/popup/NewsLetters.hpp"
#include "ui/popup/NewsSystem.hpp"
#include "ui/popup/NewsText.hpp"

namespace {

using mailtest::json;
using mailtest::MailFixture;
using ui::popup::NewsItem;
using ui::popup::NewsLetters;
using ui::popup::NewsList;
using ui::popup::NewsSystem;

// Drives the mail screens by taps and scripted replies, then compares the posted command bodies,
// rows, buttons and stored user record with what is expected. A test enters a tab through a MyLink
// call, which posts a list request, and answerLast() feeds the reply that builds the rows. Order
// matters: lastBody() and answerLast() concern the latest command, so a request is checked and
// answered before the next step. Taps go to the centre of a widget on the stage, so a covered,
// disabled or scrolled-out widget behaves as it would for a player. The last test checks date
// formatting on its own.
struct MailWindowTest : MailFixture {
    template <class Screen>
    Screen* open(void (libs::utils::MyLink::*goFunction)(), const char* sceneName) {
        go(goFunction);
        // The lookup is by scene name and the cast gives null when the scene under that name is
        // not a Screen, so a wrong pairing of type and name shows up as a null pointer.
        return dynamic_cast<Screen*>(loop.scenes().scene(sceneName));
    }
    NewsSystem* openSystem(const json& page) {
        auto* screen = open<NewsSystem>(&libs::utils::MyLink::goNewsSystemTown, NewsSystem::kSceneName);
        // The three numbers are the tab, the anchor id and the direction. Anchor 0 with direction
        // 0 asks for the newest page, and the same body returns after deletions.
        EXPECT_EQ(lastBody(), "c=GetNews,0,0,0");
        answerLast(page);
        return screen;
    }
    // Ids fall from newest to oldest, as paging relies on it: the first row (30) is the anchor for
    // newer mail and the last row (10) the anchor for older mail.
    static json threeEntries() { return json::array({entry(30, 5, ""), entry(20, 5, ""), entry(10, 5, "")}); }
};

TEST_F(MailWindowTest, TheSystemTabShowsThePageZeroesItsCountAndBadgesTheOthers) {
    NewsSystem* news = openSystem(threeEntries());
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->rows().size(), 3u);
    // The four counts start as 2, 1, 3, 4. Opening this tab clears the one at index 0 in the
    // stored record and leaves the rest, which feed the badges of the other tabs.
    EXPECT_EQ(client.masterData.User["NewsCnt"], json::array({0, 1, 3, 4}));
    const auto& tabs = news->content()->tabs();
    ASSERT_EQ(tabs.size(), 5u);
    EXPECT_FALSE(tabs[0]->getHaveNotice());  // its own
    ASSERT_TRUE(tabs[1]->getHaveNotice());
    EXPECT_EQ(tabs[1]->noticeTxt()->text(), "1");
    EXPECT_EQ(tabs[2]->noticeTxt()->text(), "3");
    // The count at index 3 is 4, yet this tab carries no badge, so a non-zero count alone is not
    // enough to get one.
    EXPECT_FALSE(tabs[3]->getHaveNotice());
}

TEST_F(MailWindowTest, PagingTakesOnlyAPageWithEntriesAndNeverSendsBesideAPendingCommand) {
    NewsSystem* news = openSystem(threeEntries());
    tap(centreOf(*news->rows()[1].group));
    ASSERT_EQ(news->openRow(), 1u);

    // Going to newer mail sends the first row's id with direction 0; going to older mail, further
    // down, sends the last row's id with direction 1.
    tap(centreOf(*news->beforeButton()));
    EXPECT_EQ(lastBody(), "c=GetNews,0,30,0");
    const std::size_t sent = postCount();
    tap(centreOf(*news->afterButton()));  // waits for the pending reply
    tap(centreOf(*news->content()->tabs()[2]));
    // Gives a scene change time to finish, so the unchanged scene name below proves that the tab
    // tap was ignored and not merely still under way.
    loop.advance(250);
    EXPECT_EQ(postCount(), sent);
    EXPECT_EQ(loop.scenes().currentSceneName(), NewsSystem::kSceneName);
    answerLast(json::array());  // no newer page: everything stays
    EXPECT_EQ(news->rows().size(), 3u);
    EXPECT_EQ(news->openRow(), 1u);
    // The anchor of the page is taken over with a non-empty reply, not when the request goes out.
    // After the empty reply it is still 0, so a later reload asks for the page that is really on
    // screen.
    EXPECT_EQ(news->page().id, 0);

    tap(centreOf(*news->afterButton()));
    EXPECT_EQ(lastBody(), "c=GetNews,0,10,1");
    answerLast(json::array({entry(9, 5, "")}));
    EXPECT_EQ(news->page().id, 10);
    EXPECT_EQ(news->page().status, 1);
    EXPECT_EQ(news->rows().size(), 1u);
    // A new page closes the panel, since the open row belonged to the rows just replaced.
    EXPECT_FALSE(news->openRow());
}

TEST_F(MailWindowTest, TheDetailPanelPushesTheRowsBelowAndOnlyOneIsOpen) {
    NewsSystem* news = openSystem(threeEntries());
    // The positions are read before any panel opens, so every later expectation is measured from
    // the closed layout.
    const double second = news->rows()[1].group->y(), third = news->rows()[2].group->y();
    // The panel, 291 high, opens 5 below its 60-high row and pushes the rows below by 296.
    constexpr double kShift = 296, kBelowRow = 65;
    tap(centreOf(*news->rows()[1].group));
    EXPECT_DOUBLE_EQ(news->rows()[2].group->y(), third + kShift);
    EXPECT_DOUBLE_EQ(news->panel()->y(), second + kBelowRow);
    tap(centreOf(*news->rows()[0].group));  // closes the open one first
    EXPECT_EQ(news->openRow(), 0u);
    EXPECT_DOUBLE_EQ(news->rows()[1].group->y(), second + kShift);
    // The third row has moved by 296 and not by 592: closing the second row's panel takes its
    // shift back before the first row's panel adds its own.
    EXPECT_DOUBLE_EQ(news->rows()[2].group->y(), third + kShift);
    const std::size_t sounds = postCount();
    tap(centreOf(*news->rows()[2].group));  // scrolled out of the list's view: no reaction
    EXPECT_EQ(news->openRow(), 0u);
    EXPECT_EQ(postCount(), sounds);
    tap(centreOf(*news->rows()[0].group));
    EXPECT_FALSE(news->openRow());
    EXPECT_EQ(news->panel(), nullptr);
    EXPECT_DOUBLE_EQ(news->rows()[2].group->y(), third);
}

TEST_F(MailWindowTest, DeletingReloadsThePageOrThePageBeforeItsOnlyRow) {
    NewsSystem* news = openSystem(threeEntries());
    tap(centreOf(*news->rows()[1].group));
    tap(centreOf(*news->panelDeleteButton()));
    // The id comes from the open row: index 1 of 30, 20, 10 is 20.
    EXPECT_EQ(lastBody(), "c=DeleteNews,0,20");
    answerLast({{"ECode", 0}});
    EXPECT_EQ(lastBody(), "c=GetNews,0,0,0");  // the page on screen again
    answerLast(json::array({entry(10, 5, "")}));
    ASSERT_EQ(news->rows().size(), 1u);

    tap(centreOf(*news->rows()[0].group));
    tap(centreOf(*news->panelDeleteButton()));
    answerLast({{"ECode", 0}});
    // With one row left, reloading the same page could bring nothing, so the row's own id 10
    // becomes the anchor with direction 0, which asks for newer mail.
    EXPECT_EQ(lastBody(), "c=GetNews,0,10,0");  // the page before the only row
    answerLast(json::array());
    // Unlike an empty reply to the paging buttons, an empty reply after a deletion is shown,
    // because the old row no longer exists.
    EXPECT_TRUE(news->rows().empty());
    EXPECT_EQ(news->page().id, 0);
}

TEST_F(MailWindowTest, DeleteAllAsksThenSendsThePageIdsAndShowsTheNewestPage) {
    NewsSystem* news = openSystem(threeEntries());
    tap(centreOf(*news->afterButton()));
    answerLast(json::array({entry(9, 5, ""), entry(8, 5, "")}));
    tap(centreOf(*news->deleteAllButton()));
    // The Korean question asks whether all mail on the current page is to be deleted. Button 1
    // confirms and button 2 cancels.
    EXPECT_EQ(dialogText(), "현재 페이지에 있는 우편들을 모두 삭제하시겠습니까?");
    pressDialog(2);
    EXPECT_EQ(lastBody(), "c=GetNews,0,10,1");  // cancel sends nothing
    tap(centreOf(*news->deleteAllButton()));
    pressDialog(1);
    // The ids of the rows on screen, 9 and 8, are joined by a vertical bar, which is sent in its
    // URL-encoded form %7c.
    EXPECT_EQ(lastBody(), "c=DeleteNews,0,9%7c8");
    answerLast({{"ECode", 0}});
    // The page on screen was anchored at 10 with direction 1. With all its rows gone the request
    // returns to the newest page instead of repeating that anchor.
    EXPECT_EQ(lastBody(), "c=GetNews,0,0,0");
    answerLast({{"ECode", -1}});  // not a list: an empty page
    EXPECT_TRUE(news->rows().empty());
    EXPECT_EQ(news->page().status, 0);
}

TEST_F(MailWindowTest, ItemMailIsTakenFromTheRowOrThePanelAndUntakenMailIsNotDeleted) {
    auto* items = open<NewsItem>(&libs::utils::MyLink::goNewsItem, NewsItem::kSceneName);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(lastBody(), "c=GetNews,1,0,0");
    json taken = entry(5, 51, "1001,3");
    taken["Accepted"] = true;
    // Takes the mail by value, so the mark is set on a copy. An explicit false is different from a
    // missing mark, which a later test covers.
    const auto untaken = [](json mail) {
        mail["Accepted"] = false;
        return mail;
    };
    answerLast(json::array({untaken(entry(7, 51, "1001,,3")), untaken(entry(6, 62, "1001,2,9")), taken}));
    EXPECT_EQ(client.masterData.User["NewsCnt"][1], 0);
    EXPECT_TRUE(items->rowReceiveButton(2)->getDisabled());
    EXPECT_FALSE(items->rowReceiveButton(0)->getDisabled());

    // Deleting untaken mail is refused on the client.
    const std::size_t sent = postCount();
    tap(centreOf(*items->rows()[0].group));
    tap(centreOf(*items->panelDeleteButton()));
    // For a single mail the refusal comes at once. For the whole page the question comes first and
    // the refusal follows its confirmation, which is why that path presses button 1 twice.
    EXPECT_EQ(dialogText(), NewsItem::kUntakenOne);
    pressDialog(1);
    tap(centreOf(*items->deleteAllButton()));
    pressDialog(1);
    EXPECT_EQ(dialogText(), NewsItem::kUntakenPage);
    pressDialog(1);
    EXPECT_EQ(postCount(), sent);

    // From the panel, refused and then taken.
    tap(centreOf(*items->panelReceiveButton()));
    EXPECT_EQ(lastBody(), "c=TakeItem,7");
    answerLast({{"ECode", -7055}});
    EXPECT_EQ(hud.alerts.back(), client.text.getErrorMsg(-7055));
    // A refused take leaves the button usable, so the same item can be requested again without
    // reopening the mail.
    EXPECT_FALSE(items->panelReceiveButton()->getDisabled());
    tap(centreOf(*items->panelReceiveButton()));
    answerLast({{"ECode", 0}, {"User", client.masterData.User}});
    EXPECT_TRUE(items->panelReceiveButton()->getDisabled());
    // The row and its panel each have a receive button for the same mail. Both must be switched
    // off by one successful take, or the item could be requested a second time.
    EXPECT_TRUE(items->rowReceiveButton(0)->getDisabled());
    const std::size_t afterTake = postCount();
    tap(centreOf(*items->rowReceiveButton(0)));  // disabled: no reaction
    EXPECT_EQ(postCount(), afterTake);

    tap(centreOf(*items->panelDeleteButton()));  // taken now: deleted at once
    EXPECT_EQ(lastBody(), "c=DeleteNews,1,7");
    answerLast({{"ECode", 0}});
    EXPECT_EQ(lastBody(), "c=GetNews,1,0,0");
    answerLast(json::array({untaken(entry(6, 62, "1001,2,9")), untaken(entry(5, 51, "1001,,3"))}));

    // From the row while another entry's panel is open: that panel stays as it was. A plain success is
    // enough: nothing else of the reply is used.
    tap(centreOf(*items->rows()[1].group));
    tap(centreOf(*items->rowReceiveButton(0)));
    EXPECT_EQ(lastBody(), "c=TakeItem,6");
    answerLast({{"ECode", 0}});
    // The single alert is the one from error -7055 earlier in this test.
    EXPECT_EQ(hud.alerts.size(), 1u) << "no error box for a reply without a user record";
    EXPECT_TRUE(items->rowReceiveButton(0)->getDisabled());
    // The open panel shows mail 5 while mail 6 was taken, so its button must follow its own mail
    // and not the latest take.
    EXPECT_FALSE(items->panelReceiveButton()->getDisabled());
}

// A mail with no Accepted field is treated as open in both respects: the item can be received, and
// deletion goes out without the refusal that an explicit false brings.
TEST_F(MailWindowTest, ItemMailWithoutAnAcceptedMarkOffersItsItemAndCanBeDeleted) {
    auto* items = open<NewsItem>(&libs::utils::MyLink::goNewsItem, NewsItem::kSceneName);
    ASSERT_NE(items, nullptr);
    answerLast(json::array({entry(7, 51, "1001,3")}));
    EXPECT_FALSE(items->rowReceiveButton(0)->getDisabled());
    tap(centreOf(*items->rows()[0].group));
    EXPECT_FALSE(items->panelReceiveButton()->getDisabled());
    tap(centreOf(*items->panelDeleteButton()));
    EXPECT_EQ(lastBody(), "c=DeleteNews,1,7");
}

TEST_F(MailWindowTest, AReceivedLetterShowsTitleAndSenderAndItsReplyPreparesTheWriter) {
    auto* letters = open<NewsLetters>(&libs::utils::MyLink::goNewsReceive, NewsLetters::kReceiveSceneName);
    ASSERT_NE(letters, nullptr);
    EXPECT_EQ(lastBody(), "c=GetLetter,2,0,0");
    // The message is split at "::s::". The first part is the title, which is how the reply gets
    // "Re: Hello" without the text behind it.
    json letter = entry(4, 0, "Hello::s::How are you::s::tail");
    letter["SenderName"] = "Bob";
    answerLast(json::array({letter}));
    EXPECT_EQ(client.masterData.User["NewsCnt"], json::array({2, 1, 0, 4}));
    tap(centreOf(*letters->rows()[0].group));
    // The reply button is looked up after the row is tapped, as it belongs to the opened letter.
    ASSERT_NE(letters->replyButton(), nullptr);
    tap(centreOf(*letters->replyButton()));
    loop.advance(250);
    EXPECT_EQ(client.var.selectedReply.title, "Re: Hello");
    EXPECT_EQ(client.var.selectedReply.receiver, "Bob");
    EXPECT_EQ(loop.scenes().currentSceneName(), "ui.popup.NewsWrite");
    // The flag hands the prepared reply over once. The writer clears it on entry but leaves title
    // and receiver in place, so the flag tells whether a reply is waiting, not the strings.
    EXPECT_FALSE(client.var.selectedReply.haveData);  // taken by the writer
}

TEST_F(MailWindowTest, TheSentTabKeepsItsPageBetweenVisitsAndZeroesNoCount) {
    auto* sent = open<NewsLetters>(&libs::utils::MyLink::goNewsSend, NewsLetters::kSendSceneName);
    ASSERT_NE(sent, nullptr);
    answerLast(json::array({entry(3, 0, "A::s::B")}));
    // All four counts keep their starting values; the received tab, by contrast, clears index 2.
    EXPECT_EQ(client.masterData.User["NewsCnt"], json::array({2, 1, 3, 4}));
    const std::size_t posts = postCount();
    go(&libs::utils::MyLink::goTownFade);
    go(&libs::utils::MyLink::goNewsSend);
    // Coming back posts nothing and the row is still there, so the rows are those of the first
    // visit.
    EXPECT_EQ(postCount(), posts);
    EXPECT_EQ(sent->rows().size(), 1u);
}

struct NewsDateCase {
    // Held as json because the date may arrive as a number, a string or null.
    json dt;
    const char* shown;
};

// The hour is taken modulo 12 and is not shown as 12: 15 gives PM 03, noon gives PM 00 and
// midnight AM 00. A text of 13 digits or a null gives an empty string instead of a partial date.
TEST(NewsDate, PeriodAndTwelveHourClock) {
    const NewsDateCase cases[] = {
        {20130521150405, "13. 05. 21. PM 03:04:05"},
        {"20130521120000", "13. 05. 21. PM 00:00:00"},
        {20130521000000, "13. 05. 21. AM 00:00:00"},
        {20130521235959, "13. 05. 21. PM 11:59:59"},
        {20130521115959, "13. 05. 21. AM 11:59:59"},
        {"2013052115040", ""},
        {json(), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::popup::newsDate(c.dt, "AM", "PM"), c.shown) << c.dt;
}

}  // namespace
