// The shipped data set as the screens read it: the texts shown as they stand hold no placeholder, and every
// building a player may raise has the rows its upgrade screen and its rite read, with every placeholder of
// their texts filled, up to the level after the server's top one.
#include "libs/model/BuildingModel.hpp"
#include "libs/service/ReligionService.hpp"
#include "libs/service/UpgradeService.hpp"
#include "protocol/services/ServiceFixture.hpp"

namespace {

using libs::model::BuildingModel;

// The stand-in server raises a building other than the palace to level 3; its upgrade screen then reads 4.
constexpr int kLevelAfterTop = 4;
constexpr int kRaces = 3;
constexpr int kBuildings[] = {2,  11, 12, 13,  14,  15,  16,  17,  71, 72,
                              73, 74, 75, 101, 102, 201, 202, 203, 221};
constexpr int kRite[kRaces] = {51, 52, 53};

struct ShippedBuildingTextsTest : services_test::ServiceFixture {
    BuildingModel model{context};
    libs::service::ReligionService religion{context};
    libs::service::UpgradeService upgrade{context};

    void asRace(int race) {
        nlohmann::json user = masterData.User;
        user["RaceId"] = race;
        masterData.update(user);
    }
};

TEST_F(ShippedBuildingTextsTest, TextsShownAsTheyStandHoldNoPlaceholder) {
    for (const char* type : {"EFFECT", "HEROSKILL"}) {
        const platform::Rows rows =
            db.getDb("static").select({.from = "t_SDText", .equal = {{"type", type}}});
        ASSERT_FALSE(rows.empty()) << type;
        for (const platform::Row& row : rows)
            for (const char* column : {"desc1", "desc2"}) {
                const auto text = row.find(column);
                if (text == row.end() || !text->is_string()) continue;
                EXPECT_EQ(text->get<std::string>().find('{'), std::string::npos)
                    << type << " " << row.value("id", nlohmann::json()) << " " << column << ": " << *text;
            }
    }
}

TEST_F(ShippedBuildingTextsTest, EveryLevelUpToTheOneAfterTheTopHasItsRowAndFilledTexts) {
    for (int race = 0; race < kRaces; ++race) {
        asRace(race);
        std::vector<int> buildings(std::begin(kBuildings), std::end(kBuildings));
        buildings.push_back(kRite[race]);
        for (const int id : buildings)
            for (int level = 1; level <= kLevelAfterTop; ++level) {
                SCOPED_TRACE("race " + std::to_string(race) + " building " + std::to_string(id) + " level " +
                             std::to_string(level));
                EXPECT_TRUE(model.getCondition(id, level).has_value());
                EXPECT_EQ(model.getEffect(id, level).find('{'), std::string::npos)
                    << model.getEffect(id, level);
                EXPECT_TRUE(model.getBuildCost(id, level).has_value());
                EXPECT_FALSE(upgrade.getCondition(id, level).empty());
            }
        for (int level = 1; level <= kLevelAfterTop; ++level) {
            const auto effect = religion.getReligionEffect(kRite[race], level);
            ASSERT_TRUE(effect.has_value()) << level;
            EXPECT_EQ(effect->find('{'), std::string::npos) << *effect;
        }
    }
}

}  // namespace
