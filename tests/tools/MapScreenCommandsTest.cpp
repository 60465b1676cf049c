// The stand-in's map rules: a won battle marks its region-map point beaten until the region's map is reset,
// and a dispatch hands back the dispatched hero's record.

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
    ASSERT_GT(states(before).size(), 1u);
    EXPECT_EQ(states(before)[1], 0);

    const json war = send("War", {hero, "3", "1"});
    ASSERT_EQ(war.value("ECode", 1), 0) << war.dump();
    ASSERT_EQ(war["Data"].value("Result", 0), 2) << "the battle was meant to be won";
    const json after = send("GetRegionMap", {"3"});
    EXPECT_EQ(states(after)[1], kBeaten);
    EXPECT_EQ(states(after)[0], 0);
    EXPECT_EQ(states(send("GetRegionMap", {"7"}))[1], 0) << "another region keeps its points";

    const json reset = send("RefreshRegionMap", {"3", "true"});
    ASSERT_EQ(reset.value("ECode", 1), 0) << reset.dump();
    EXPECT_EQ(states(reset)[1], 0);
    EXPECT_EQ(states(send("GetRegionMap", {"3"}))[1], 0);
}

TEST_F(MapScreenCommands, ADispatchCarriesTheDispatchedHerosRecord) {
    const std::string hero = firstHero();
    server().withWorld([](World& world) {
        Character& character = *world.state.characterByName(1, kName);
        character.user["Lv"] = 10;
        character.user["Regions"] = (1 << 3) | (1 << 0);
        character.heroes[0]["Lv"] = 10;
        return 0;
    });
    const json reply = send("DispatchStart", {hero, "0", "1", "0"});
    ASSERT_EQ(reply.value("ECode", 1), 0) << reply.dump();
    const json& dispatched = reply["User"]["Dispatches"][0][0]["HeroNew"];
    EXPECT_EQ(std::to_string(dispatched.value("Id", 0)), hero);
    EXPECT_EQ(dispatched.value("Lv", 0), 10);
    EXPECT_EQ(send("GetUserInfo")["User"]["Dispatches"][0][0]["HeroNew"], dispatched);
}

}  // namespace
}  // namespace standin::test
