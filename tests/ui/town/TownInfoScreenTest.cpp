// The town information sheet: the paths into the user record, the formats of its rows and rates, and the
// values filled again on every entry.
#include <gtest/gtest.h>

#include "ui/popup/TownInfo.hpp"
#include "ui/town/TownFixture.hpp"

namespace {

using nlohmann::json;
using towntest::TownFixture;
using ui::popup::TownInfo;

TEST(TownInfoValue, PathsReadFieldsEntriesAndRoundNumbersDown) {
    const json user = {
        {"Name", "Ann"},
        {"Lv", 4},
        {"Res", {{"Lumber", 150.9}, {"ResPerHour", json::array({{{"Value", 1}}, {{"Value", 120.5}}})}}}};
    EXPECT_EQ(ui::popup::townInfoValue(user, "Name"), "Ann");
    EXPECT_EQ(ui::popup::townInfoValue(user, "Res/Lumber"), 150);
    // List entries in a path count from 1, so 2 reads the second value, 120.5, which is rounded
    // down to 120.
    EXPECT_EQ(ui::popup::townInfoValue(user, "Res/ResPerHour/2/Value"), 120);
    EXPECT_TRUE(ui::popup::townInfoValue(user, "Res/ResPerHour/5/Value").is_null());  // no such entry
    // Since counting starts at 1, entry 0 does not exist and gives null, as an index past the end
    // does.
    EXPECT_TRUE(ui::popup::townInfoValue(user, "Res/ResPerHour/0/Value").is_null());
    EXPECT_TRUE(ui::popup::townInfoValue(user, "Coin").is_null());
}

struct TownInfoScreenTest : TownFixture {
    TownInfo* screen = nullptr;

    // Returns nothing so that the fatal assertion can be used; a test should set up its whole
    // record before calling it.
    void open(const json& u) {
        client.masterData.update(u);
        enterTown();
        go(&libs::utils::MyLink::goTownInfoFade);
        screen = dynamic_cast<TownInfo*>(loop.scenes().scene(TownInfo::kSceneName));
        ASSERT_NE(screen, nullptr);
    }
    std::string value(const std::string& key) { return screen->valueLabel(key)->text(); }
};

TEST_F(TownInfoScreenTest, RowsShowTheirFiguresCapacitiesAndHourlyRates) {
    json u = user(4, {});
    u["Exp"] = 30;
    u["ExpMax"] = 100;
    u["Point"] = 12;
    u["Res"]["Lumber"] = 150.9;
    u["Res"]["ResCapa"] = 300;
    // The place in the list decides the resource: the second value feeds the lumber rate, 120.5
    // shown as +120/h, and the fifth the stamina rate.
    u["Res"]["ResPerHour"] =
        json::array({{{"Value", 0}}, {{"Value", 120.5}}, {{"Value", 60}}, {{"Value", 30}}, {{"Value", 5}}});
    open(u);
    EXPECT_EQ(value("UserName"), "Ann");
    EXPECT_EQ(value("UserExp"), "30/100");
    EXPECT_EQ(value("UserLumber"), "150/300");
    EXPECT_EQ(value("UserLumberAdd"), "+120/h");
    EXPECT_EQ(value("UserStaminaAdd"), "+5/h");
    EXPECT_EQ(value("UserGold"), "1000");  // no capacity
    EXPECT_EQ(value("UserPoint"), "12");
    EXPECT_EQ(screen->content()->tabs().size(), 3u);

    // Writes to the stored record directly, so that only a new entry of the sheet can bring the
    // figure in.
    client.masterData.User["Res"]["Lumber"] = 200;  // not refreshed while the sheet stays open
    loop.advance(1000);
    EXPECT_EQ(value("UserLumber"), "150/300");
    // The sheet has to be left first, as it is the entry that fills the labels. The same screen
    // pointer is read afterwards, now with 200 of 300.
    go(&libs::utils::MyLink::goTownFade);
    go(&libs::utils::MyLink::goTownInfo);  // entered again, as from a tab
    EXPECT_EQ(value("UserLumber"), "200/300");
}

}  // namespace
