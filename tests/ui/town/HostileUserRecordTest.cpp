// The town entered with a user record whose numbers are hostile (wrong type, fractions, out of every range):
// it opens, draws and ticks without a fault (the sanitizer builds catch overflow and bad casts).

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "ui/town/TownFixture.hpp"

namespace {

using nlohmann::json;

const json kHostile[] = {nullptr,
                         "x",
                         -1,
                         1e308,
                         2147483648.0,
                         json(int64_t{2147483648}),
                         json(uint64_t{9223372036854775808u}),
                         json::array(),
                         json::object()};

struct HostileUserRecord : towntest::TownFixture,
                           ::testing::WithParamInterface<std::tuple<const char*, std::size_t>> {};

TEST_P(HostileUserRecord, TheTownOpensAndTicks) {
    const auto [field, index] = GetParam();
    const json& value = kHostile[index];
    json record = user(5, {{1, {11, 1}}, {3, {101, 2}}});
    record["Buildings"][2] = {{"Type", value}, {"MainLv", value}, {"Img", value}};
    record[field] = value;
    client.masterData.update(record);
    const ui::Town& town = enterTown();
    loop.advance(1000);
    EXPECT_NE(town.map(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(FieldsTheEntryReads, HostileUserRecord,
                         ::testing::Combine(::testing::Values("Lv", "RaceId", "ExpRegionId", "ExpCnt",
                                                              "OneTime", "Vip", "Coin", "Buildings",
                                                              "CoolTimeAct", "Res"),
                                            ::testing::Range(std::size_t{0}, std::size(kHostile))));

}  // namespace
