// The stand-in's map rules: a won battle marks its region-map point beaten until the region's map is reset.

#include <gtest/gtest.h>

#include "StandinFixture.hpp"

namespace standin::test {
namespace {

using nlohmann::json;

constexpr const char* kName = "Aria";
constexpr int kBeaten = 255;

class MapScreenCommands : public StandinTest {
  protected:
    void SetUp() override {
        StandinTest::SetUp();
        cookie_ = enterGame(1, "aria", kName);
    }
    json send(const std::string& command, const std::vector<std::string>& values = {}) {
        return post(1, command, values, cookie_).json;
    }
    std::string firstHero() { return std::to_string(send("GetHeroes").at(0).value("Id", 0)); }
    // The states of the region's points, in point order.
    std::vector<int> states(const json& reply) {
        // A reply without MapPoints gives an empty list, and a point without a State counts as 0,
        // the value of an unbeaten point.
        std::vector<int> found;
        for (const auto& point : reply.value("MapPoints", json::array()))
            found.push_back(point.value("State", 0));
        return found;
    }
    // A hero whose troops no NPC of the start region withstands, with orders to fight.
    std::string overwhelmingHero() {
        const std::string hero = firstHero();
        EXPECT_EQ(send("Form", {"1|11|0|0|12|0|0|0|0", hero}).value("ECode", 1), 0);
        EXPECT_EQ(send("Draft", {hero}).value("ECode", 1), 0);
        // Form and Draft come first, as ordinary commands; the huge counts are then written
        // straight into the stored hero. Cells with Id 0 hold no troops and are left alone.
        server().withWorld([](World& world) {
            Character& character = *world.state.characterByName(1, kName);
            for (auto& cell : character.heroes[0]["MilFormed"])
                if (cell.value("Id", 0) != 0) cell["Count"] = 100000;
            character.user["Res"]["War"] = 5;
            character.user["Coin"] = 1000;
            return 0;
        });
        return hero;
    }

    std::string cookie_;
};

TEST_F(MapScreenCommands, AWonPointStaysBeatenUntilTheRegionIsReset) {
    const std::string hero = overwhelmingHero();
    const json before = send("GetRegionMap", {"3"});
    // The checks below read index 1, so the region needs at least two points.
    ASSERT_GT(states(before).size(), 1u);
    EXPECT_EQ(states(before)[1], 0);

    // The hero fights in region 3 at point 1; the point number is also the index into the list of
    // states.
    const json war = send("War", {hero, "3", "1"});
    ASSERT_EQ(war.value("ECode", 1), 0) << war.dump();
    ASSERT_EQ(war["Data"].value("Result", 0), 2) << "the battle was meant to be won";
    const json after = send("GetRegionMap", {"3"});
    EXPECT_EQ(states(after)[1], kBeaten);
    // Only the fought point may change; index 0 is its neighbour in the same region.
    EXPECT_EQ(states(after)[0], 0);
    EXPECT_EQ(states(send("GetRegionMap", {"7"}))[1], 0) << "another region keeps its points";

    const json reset = send("RefreshRegionMap", {"3", "true"});
    ASSERT_EQ(reset.value("ECode", 1), 0) << reset.dump();
    // Both the reset's own reply and a fresh read are checked, so a reset that changed nothing but
    // its answer would fail.
    EXPECT_EQ(states(reset)[1], 0);
    EXPECT_EQ(states(send("GetRegionMap", {"3"}))[1], 0);
}

}  // namespace
}  // namespace standin::test
