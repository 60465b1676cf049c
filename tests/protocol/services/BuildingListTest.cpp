// The building list's table: every buildable entry described for the user's race, whatever the code.

#include "libs/service/BuildingListService.hpp"
#include "protocol/services/ServiceFixture.hpp"

namespace {

using nlohmann::json;

struct BuildingListTest : services_test::ServiceFixture {
    libs::service::BuildingListService list{context};
    Seen seen;
};

TEST_F(BuildingListTest, ARefusedSiteStillGivesTheDescribedList) {
    // The race picks the picture folder, r2 below. The level of 3 is there to show that it does
    // not affect the picture's lv1.
    masterData.update({{"RaceId", 2}, {"Lv", 3}});
    list.getBuildable(9, seen.callback());
    EXPECT_EQ(fake.posts[0].body, "c=GetBuildable,9");
    // The second entry carries a refusal of its own, which must not remove it from the list.
    const json entries = {{{"BType", 11}, {"ECode", 0}, {"ECode2", 0}}, {{"BType", 53}, {"ECode", -7051}}};
    fake.answer(0, json{{"ECode", -7050}, {"Effect", 4}, {"Buildable", entries}}.dump());
    ASSERT_TRUE(seen.once());
    const json& table = seen.last().value();
    // The refusal code travels inside the table and not as the result's code, so the caller can
    // still draw the list and read why the site was refused.
    EXPECT_FALSE(seen.last().isCode());
    EXPECT_EQ(table["ECode"], -7050);
    EXPECT_EQ(table["Effect"], 4);
    ASSERT_EQ(table["Buildable"].size(), 2u);
    // The id is the entry's BType, which also selects the texts and the b11 in the picture path.
    // The server's entry is kept unchanged under data.
    EXPECT_EQ(table["Buildable"][0], (json{{"id", 11},
                                           {"name", "Academy"},
                                           {"desc", "Researches new knowledge."},
                                           {"img", "res/img/town/r2/b11_lv1.png"},
                                           {"data", entries[0]}}));
    EXPECT_EQ(table["Buildable"][1]["name"], "Temple");
    EXPECT_EQ(table["Buildable"][1]["data"]["ECode"], -7051);
}

TEST_F(BuildingListTest, AReplyWithoutAListGivesAnEmptyOne) {
    list.getBuildable(1, seen.callback());
    list.getBuildable(1, seen.callback());
    // A Buildable that is not an array becomes an empty one, and Effect is left out when the reply
    // has none.
    fake.answer(0, R"({"ECode":0,"Buildable":"none"})");
    fake.answer(1, "");
    ASSERT_EQ(seen.values.size(), 2u);
    EXPECT_EQ(seen.values[0].value(), (json{{"ECode", 0}, {"Buildable", json::array()}}));
    // An undecodable reply still gives a table, with -9999 as its ECode, so the caller has one
    // shape to handle.
    EXPECT_EQ(seen.values[1].value(), (json{{"ECode", -9999}, {"Buildable", json::array()}}));
}

}  // namespace
