// Paged lists: what each page request sends, and an empty reply keeping the page shown.

#include "libs/service/FriendService.hpp"
#include "libs/service/NewsService.hpp"
#include "libs/service/PageCursor.hpp"
#include "protocol/services/ServiceFixture.hpp"

namespace {

using libs::service::PageCursor;
using nlohmann::json;

// Builds a page of friend records in the given order. Starting from json::array() makes an empty
// list come out as [] and not as null.
json friends(std::initializer_list<int> ids) {
    json page = json::array();
    for (const int id : ids) page.push_back({{"FriendId", id}, {"LordName", "L" + std::to_string(id)}});
    return page;
}

struct PagedListTest : services_test::ServiceFixture {
    libs::service::FriendService friendService{context};
    // The record field whose value the cursor uses as the anchor of the next request.
    PageCursor cursor{"FriendId"};

    // Asks for a page as the friend list does and hands the reply to the cursor.
    bool show(const PageCursor::Request& request, const json& reply) {
        // Stays false if the callback never runs. The lambda holds it by reference, so the answer
        // has to be given before this function returns.
        bool shown = false;
        friendService.frGet(3, request.anchorId, request.direction,
                            [&](const libs::service::ServiceValue& value) {
                                shown = cursor.received(request, value.value());
                            });
        fake.answer(fake.posts.size() - 1, reply.dump());
        return shown;
    }
};

TEST_F(PagedListTest, PagesAreAskedByAnchorAndDirection) {
    ASSERT_TRUE(show(PageCursor::newest(), friends({30, 29, 28})));
    EXPECT_EQ(fake.posts.back().body, "c=FrGet,3,0,0");
    EXPECT_EQ(cursor.page(), 1);

    // Going on sends the last id shown, 28, with direction 1. id() then reports the anchor the
    // page was asked with, not an id from the page.
    ASSERT_TRUE(show(cursor.after(), friends({27, 26})));
    EXPECT_EQ(fake.posts.back().body, "c=FrGet,3,28,1");
    EXPECT_EQ(cursor.page(), 2);
    EXPECT_EQ(cursor.id(), 28);
    EXPECT_EQ(cursor.status(), PageCursor::kAfter);

    // Going back sends the first id of the page shown, 27, with direction 0, and the page number
    // drops from 2 to 1.
    ASSERT_TRUE(show(cursor.before(), friends({30, 29, 28})));
    EXPECT_EQ(fake.posts.back().body, "c=FrGet,3,27,0");
    EXPECT_EQ(cursor.page(), 1);
}

TEST_F(PagedListTest, AnEmptyReplyKeepsThePageShownAndItsNumber) {
    show(PageCursor::newest(), friends({30, 29}));
    show(cursor.after(), friends({28}));
    // A copy, so that a later change inside the cursor would show in the comparison.
    const json shown = cursor.data();
    // An empty list, an error object and a plain text all count as no page: received returns false
    // and the page, its number 2 and its anchor 29 stay.
    for (const json& reply : {json::array(), json{{"ECode", -103}}, json("busy")}) {
        EXPECT_FALSE(show(cursor.after(), reply));
        EXPECT_EQ(cursor.data(), shown);
        EXPECT_EQ(cursor.page(), 2);
        EXPECT_EQ(cursor.id(), 29);
    }
    cursor.reset();
    EXPECT_TRUE(cursor.data().empty());
    EXPECT_EQ(cursor.after().anchorId, 0);  // a list showing nothing asks for the newest page
}

TEST_F(PagedListTest, MailListsSendKindAnchorAndDirection) {
    libs::service::NewsService news(context);
    news.getNews(1, 0, 0, nullptr);
    news.getLetter(3, 77, 1, nullptr);
    news.deleteNews(0, {11, 12}, nullptr);
    news.deleteLetter(2, {5}, nullptr);
    EXPECT_EQ(fake.posts[0].body, "c=GetNews,1,0,0");
    EXPECT_EQ(fake.posts[1].body, "c=GetLetter,3,77,1");
    // Several ids travel as one argument joined by '|', which appears percent-encoded as %7c in
    // the body.
    EXPECT_EQ(fake.posts[2].body, "c=DeleteNews,0,11%7c12");
    EXPECT_EQ(fake.posts[3].body, "c=DeleteLetter,2,5");
}

}  // namespace
