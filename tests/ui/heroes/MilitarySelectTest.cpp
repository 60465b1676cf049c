// The troop type selection: the order of its rows, what a locked row shows and ignores, what a row shows of
// the player's soldiers and the type's requirement, and the replies that close it at once.
#include <gtest/gtest.h>

#include "cls/utils/MyLabel.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/heroes/HeroesFixture.hpp"
#include "ui/popup/MilitarySelect.hpp"

namespace {

using heroestest::json;
using ui::popup::MilitarySelect;

// Rows with ECode 0 come first and rows with another code follow, and each group keeps the order
// of the reply. Here 1 and 11 move ahead of 12 and 111, whose codes are -3 and -1.
TEST(MilitarySelectOrder, LockedTypesFollowTheOpenOnesInTheServersOrder) {
    const json reply = json::array({{{"mId", 12}, {"ECode", -3}},
                                    {{"mId", 1}, {"ECode", 0}},
                                    {{"mId", 111}, {"ECode", -1}},
                                    {{"mId", 11}, {"ECode", 0}}});
    std::vector<int> order;
    for (const auto& entry : MilitarySelect::orderRows(reply)) order.push_back(entry["mId"]);
    EXPECT_EQ(order, (std::vector<int>{1, 11, 12, 111}));
    // Anything but an array, such as an error record or a bare number, yields no rows instead of
    // an exception.
    EXPECT_TRUE(MilitarySelect::orderRows(json{{"ECode", 5}}).empty());
    EXPECT_TRUE(MilitarySelect::orderRows(7).empty());
}

// Collects only the labels that are direct children, in child order. The tests rely on this: index
// 0 is the name with the soldier count, index 1 the requirement.
std::vector<std::string> texts(const platform::Group& group) {
    std::vector<std::string> out;
    for (const auto& child : group.children())
        if (const auto* label = dynamic_cast<const cls::utils::Label*>(child.get()))
            out.push_back(label->text());
    return out;
}

struct MilitarySelectTest : heroestest::HeroesFixture {
    MilitarySelect select{client};
    std::shared_ptr<json> formation = std::make_shared<json>(json::array());
    // A reference into the JSON that `formation` owns, so it must be declared after it. It lets a
    // test read what the selection wrote into the shared formation.
    json& cells = *formation;
    int closes = 0;

    MilitarySelectTest() {
        store(user(json::array({{{"Id", 1}, {"Count", 35}}})));
        for (int cell = 0; cell < 9; ++cell) cells.push_back({{"Id", cell == 0 ? 1 : 0}});
    }
    // Slots count from 1: `open(3)` leads to a write into `cells[2]`.
    void open(int slot = 1) {
        select.open(formation, slot, [this] { ++closes; });
    }
};

TEST_F(MilitarySelectTest, ALockedTypeListedFirstStandsLastAndIgnoresATap) {
    open();
    answer("GetDraftable", json::array({{{"mId", 111}, {"ECode", -2}}, {{"mId", 11}, {"ECode", 0}}}));
    ASSERT_EQ(select.rows().size(), 2u);
    EXPECT_EQ(select.rows()[0].mId, 11);
    EXPECT_EQ(select.rows()[1].mId, 111);
    EXPECT_TRUE(select.rows()[1].locked);
    select.tapRow(1);
    EXPECT_TRUE(select.activity());
    EXPECT_EQ(cells[0]["Id"], 1);
    EXPECT_EQ(closes, 0);

    // The row holds its group weakly, so the texts are copied out before the tap on row 0 closes
    // the selection.
    const auto locked = texts(*select.rows()[1].group.lock());
    EXPECT_EQ(locked[0], "Swordsman(0)") << "no soldiers of it";
    select.tapRow(0);
    EXPECT_FALSE(select.activity());
    EXPECT_EQ(cells[0]["Id"], 11);
    EXPECT_EQ(closes, 1);
}

TEST_F(MilitarySelectTest, ARowShowsTheSoldiersOwnedAndTheRequirement) {
    // Soldiers of type 1 are in the stock, so its row shows 35.
    open(3);
    answer("GetDraftable", json::array({{{"mId", 1}, {"ECode", 0}}, {{"mId", 111}, {"ECode", 0}}}));
    const auto militia = texts(*select.rows()[0].group.lock());
    EXPECT_EQ(militia[0], "Militia(35)");
    EXPECT_EQ(militia[1].find(", "), std::string::npos) << "no item requirement: " << militia[1];
    EXPECT_NE(militia[1].find("(Lv.1)"), std::string::npos) << militia[1];
    const auto withItem = texts(*select.rows()[1].group.lock());
    EXPECT_NE(withItem[1].find("(Lv.3), "), std::string::npos) << withItem[1];
    EXPECT_NE(withItem[1].find("(100)"), std::string::npos) << "item amount times 100: " << withItem[1];
    select.tapRow(1);
    EXPECT_EQ(cells[2]["Id"], 111);
}

TEST_F(MilitarySelectTest, AnEmptyOrErrorReplyClosesAtOnceAndOneOpensAtATime) {
    open();
    // While the first selection is open, a second call sends no further command.
    open();
    EXPECT_EQ(postsOf("GetDraftable"), 1u);
    answer("GetDraftable", json::array());
    EXPECT_FALSE(select.activity());
    EXPECT_EQ(closes, 1);
    open();
    // This reply is a record, not a list. It closes the selection like the empty list did, and the
    // cell keeps type 1 because nothing was chosen.
    answer("GetDraftable", {{"ECode", 9}});
    EXPECT_FALSE(select.activity());
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(cells[0]["Id"], 1);
}

TEST_F(MilitarySelectTest, TheTutorialClosesIt) {
    open();
    ASSERT_TRUE(client.hooks.tutorial.MilSelClose);
    client.hooks.tutorial.MilSelClose();
    EXPECT_FALSE(select.activity());
    EXPECT_EQ(closes, 1);
    // Closing does not take back the command already sent, so its answer can still arrive and must
    // build no rows.
    answer("GetDraftable", json::array({{{"mId", 1}, {"ECode", 0}}}));
    EXPECT_TRUE(select.rows().empty()) << "a late list is dropped";
}

}  // namespace
