// The mail service's busy flag and the letter text.

#include "libs/service/NewsService.hpp"
#include "protocol/services/ServiceFixture.hpp"

namespace {

using libs::service::NewsService;

struct NewsServiceTest : services_test::ServiceFixture {
    NewsService news{context};
};

TEST_F(NewsServiceTest, BusyFromEachSendUntilItsReply) {
    std::function<void()> retry;
    // The request layer reports a lost connection with a function that sends the request again. It
    // is kept here so the test can decide when to retry; reports of a good connection are ignored.
    hooks.serverConnect = [&](bool connected, std::function<void()> again) {
        if (!connected) retry = std::move(again);
    };
    EXPECT_FALSE(news.getActive());
    news.getNews(0, 0, 0, nullptr);
    news.SendMsgName("Bob", NewsService::letterText("T", "B"), nullptr);
    EXPECT_TRUE(news.getActive());
    // An undecodable reply still ends the first request, but the second is open, so the service
    // stays busy.
    fake.answer(0, "<not json>");
    EXPECT_TRUE(news.getActive());
    fake.fail(1);  // the retry dialog: still waiting
    EXPECT_TRUE(news.getActive());
    retry();
    // The retry goes out as a new post, so its index is 2, not 1. With it answered, nothing is
    // left open.
    fake.answer(2, R"({"ECode":0})");
    EXPECT_FALSE(news.getActive());
}

TEST_F(NewsServiceTest, LettersJoinAndSplitTitleAndBody) {
    EXPECT_EQ(NewsService::letterText("Hi", "a::b"), "Hi::s::a::b");
    // The cut is at the first separator, so a body may contain the separator itself; without one,
    // the whole text is the title.
    const struct {
        const char* msg;
        const char* title;
        const char* body;
    } cases[] = {{"Hi::s::a::b", "Hi", "a::b"},
                 {"::s::", "", ""},
                 {"no separator", "no separator", ""},
                 {"a::s::b::s::c", "a", "b::s::c"}};
    for (const auto& c : cases) {
        EXPECT_EQ(NewsService::splitLetter(c.msg), std::make_pair(std::string(c.title), std::string(c.body)))
            << c.msg;
    }
}

}  // namespace
