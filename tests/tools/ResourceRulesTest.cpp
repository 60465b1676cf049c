// The stand-in's rules for each resource: what a cost checks and takes, and where a gain stops.
#include <gtest/gtest.h>

#include "standin/CommandTable.hpp"
#include "standin/TownRules.hpp"

namespace standin::players {
namespace {

using nlohmann::json;

json user() {
    return {{"Res",
             {{"Gold", 100},
              {"Lumber", 100},
              {"Stone", 100},
              {"Iron", 100},
              {"Stamina", 10},
              {"ResCapa", 150},
              {"StaminaMax", 12}}}};
}

struct ResourceCase {
    const char* name;
    Cost tooMuch;          // one more than the user has of this resource
    Cost affordable;       // exactly what the user has
    std::int64_t bigGain;  // more than the cap
    std::int64_t capped;   // where that gain stops
};

class ResourceRules : public ::testing::TestWithParam<ResourceCase> {};

TEST_P(ResourceRules, ACostIsCheckedAndPaidAndAGainStopsAtItsCap) {
    const ResourceCase& c = GetParam();
    json poor = user();
    EXPECT_FALSE(canPay(poor, c.tooMuch));
    EXPECT_THROW(pay(poor, c.tooMuch), CommandError);
    EXPECT_EQ(poor, user()) << "a refused payment takes nothing";

    json payer = user();
    ASSERT_TRUE(canPay(payer, c.affordable));
    pay(payer, c.affordable);
    EXPECT_EQ(payer["Res"][c.name], 0);
    for (const char* other : {"Gold", "Lumber", "Stone", "Iron", "Stamina"})
        if (std::string(other) != c.name) {
            EXPECT_EQ(payer["Res"][other], user()["Res"][other]) << other;
        }

    json gainer = user();
    gain(gainer, c.name, c.bigGain);
    EXPECT_EQ(gainer["Res"][c.name], c.capped);
}

INSTANTIATE_TEST_SUITE_P(
    Resources, ResourceRules,
    ::testing::Values(ResourceCase{"Gold", {101, 0, 0, 0, 0}, {100, 0, 0, 0, 0}, 1000, 1100},  // no cap
                      ResourceCase{"Lumber", {0, 101, 0, 0, 0}, {0, 100, 0, 0, 0}, 1000, 150},
                      ResourceCase{"Stone", {0, 0, 101, 0, 0}, {0, 0, 100, 0, 0}, 1000, 150},
                      ResourceCase{"Iron", {0, 0, 0, 101, 0}, {0, 0, 0, 100, 0}, 1000, 150},
                      ResourceCase{"Stamina", {0, 0, 0, 0, 11}, {0, 0, 0, 0, 10}, 1000, 12}),
    [](const ::testing::TestParamInfo<ResourceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace standin::players
