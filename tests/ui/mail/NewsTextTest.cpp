// System news and item mail rendered from their type and factors through the "NEWS" texts.
#include <gtest/gtest.h>

#include "support/TestClient.hpp"
#include "ui/popup/NewsText.hpp"

namespace {

using nlohmann::json;

// Checks the texts made from a mail's type number and its comma-separated factors, without opening
// a screen. Each case pairs a type and a factor string with the expected title and body, and one
// loop renders them all through systemNewsText(). War reports also carry a shared block of spoils,
// which the flag in the case adds to the expected body. Item mail has its own functions, whose
// factor splitting decides which value fills which place in the text.
struct NewsCase {
    int type;
    const char* msg;
    const char* title;
    const char* body;  // before the war-result addition
    bool warResult = false;
};

// Made from the factors 5 to 10 in their order and the last factor 1001, which is looked up as an
// item name. The two line breaks belong to the addition, so it is appended to the body as it
// stands.
constexpr const char* kResult =
    "\n\nGold 5, lumber 6, stone 7, iron 8, experience 9, honour 10, spoils: Leather Cap";

// For type 1 the first factor picks the side and the second the outcome, and the name is the
// fourth. An unknown outcome (2,7) loses title and body but keeps the spoils, while an unknown
// side (3,2) gives nothing at all. Type 7 fills the body only: its title keeps the literal {0}.
TEST(NewsText, SystemNewsFollowTheRenderingTable) {
    testsupport::TestClient t;
    const NewsCase cases[] = {
        {1, "0,0,x,Ann,5,6,7,8,9,10,1001", "A draw against Ann", "Your attack on Ann ended in a draw.", true},
        {1, "0,1,x,Ann,5,6,7,8,9,10,1001", "Defeat against Ann", "Your attack on Ann failed.", true},
        {1, "0,2,x,Ann,5,6,7,8,9,10,1001", "Victory over Ann", "Your attack on Ann succeeded.", true},
        {1, "1,0,x,Ann,5,6,7,8,9,10,1001", "Ann was repelled", "You held your town against Ann.", true},
        {1, "1,1,x,Ann,5,6,7,8,9,10,1001", "Ann was repelled", "You held your town against Ann.", true},
        {1, "1,2,x,Ann,5,6,7,8,9,10,1001", "Ann broke through", "Your town fell to Ann.", true},
        {1, "2,0,x,Orcs,5,6,7,8,9,10,1001", "A draw against Orcs", "The fight with Orcs ended in a draw.",
         true},
        {1, "2,1,x,Orcs,5,6,7,8,9,10,1001", "Defeat against Orcs", "You were beaten by Orcs.", true},
        {1, "2,2,x,Orcs,5,6,7,8,9,10,1001", "Victory over Orcs", "You beat Orcs.", true},
        {1, "2,7,x,Orcs,5,6,7,8,9,10,1001", "", "", true},  // an unknown outcome
        {1, "3,2,x,Orcs", "", ""},                          // an unknown side
        {2, "Ann,3", "Welcome to your new town, lord Ann.", "Your first days: 3."},
        {3, "Bob,50", "Bob sent you 50 magic gems.", "Bob sent you 50 magic gems."},
        {4, "1,0,x,x,Rus", "The race war of Rus is lost", "Your race lost the war of Rus."},
        {4, "1,1,x,x,Rus", "The race war of Rus is won", "Your race won the war of Rus."},
        {4, "2,1,x,x,Rus", "", ""},
        {5, "", "A notice", "The server will be updated soon."},
        {7, "Ann,hi", "A message {0}", "From Ann: hi"},
    };
    for (const NewsCase& c : cases) {
        const auto news = ui::popup::systemNewsText(t.client().text, {{"Type", c.type}, {"Msg", c.msg}});
        // Type and factors are printed on a failure because many cases share type 1 and would look
        // alike.
        EXPECT_EQ(news.title, c.title) << c.type << " " << c.msg;
        EXPECT_EQ(news.body, std::string(c.body) + (c.warResult ? kResult : "")) << c.type << " " << c.msg;
    }
    // Stands outside the table because the region comes from the RegionId field of the mail and
    // not from its factors.
    const auto region =
        ui::popup::systemNewsText(t.client().text, {{"Type", 6}, {"Msg", ""}, {"RegionId", 1}});
    EXPECT_EQ(region.title, "News of Rus");
}

TEST(NewsText, ItemMailDropsEmptyFactorsAndFillsByType) {
    testsupport::TestClient t;
    // Empty factors are removed before places are counted. So "1001,,3" yields the item 1001 and
    // the number 3 as second factor, and type 51 can show x3.
    EXPECT_EQ(ui::popup::itemMailFactors("1001,,3"), (std::vector<std::string>{"1001", "3"}));
    EXPECT_EQ(ui::popup::itemMailFactors(",1001,"), (std::vector<std::string>{"1001"}));
    const auto& text = t.client().text;
    EXPECT_EQ(ui::popup::itemMailText(text, {{"Type", 51}, {"Msg", "1001,,3"}}).title,
              "You received Leather Cap x3.");
    EXPECT_EQ(ui::popup::itemMailText(text, {{"Type", 62}, {"Msg", "1001,2,9"}}).title, "Leather Cap x2 (9)");
    // Type 75 returns its text with {0} unfilled although two factors are given, so factors are
    // placed by type and not by what the text contains.
    EXPECT_EQ(ui::popup::itemMailText(text, {{"Type", 75}, {"Msg", "1001,2"}}).title, "A reward {0}");
}

}  // namespace
