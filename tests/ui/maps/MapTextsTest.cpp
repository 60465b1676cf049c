// Every text the maps and their screens show has a row in the shipped data set, so that none of them reads
// as a blank.
#include <gtest/gtest.h>

#include "libs/utils/MyText.hpp"
#include "ui/popup/ExpansionHelp.hpp"

namespace {

// Needs no client, stage or scene: the texts are read straight from the shipped database, so a
// missing row shows up here without opening the screen that uses it.
struct MapTextsTest : ::testing::Test {
    // The constant names a file, while the database is given the directory that holds it. It must
    // stay declared before the text member, which is built from it, because members are
    // initialised in declaration order.
    libs::model::StaticDatabase db{std::filesystem::path(STATIC_DB_PATH).parent_path()};
    libs::utils::MyText text{libs::model::TextModel(db, "static")};

    void expectText(const std::string& type, const nlohmann::json& id) {
        // An EXPECT lets the loops below run on, so one run lists each missing row. The id is JSON
        // because some rows are keyed by a string and others by a number; its dump shows which, as
        // in BASEWAR 16.
        EXPECT_TRUE(text.getText(type, id)) << type << " " << id.dump();
    }
};

TEST_F(MapTextsTest, CaptionsLabelsAndMessages) {
    for (const char* key : {"BUTTONDATA_MAP_RESET",
                            "BUTTONDATA_REGIONINFO",
                            "BUTTONDATA_TERRINFO",
                            "WORLD_ALERT_EXPANSION",
                            "BUTTON_CONFIRM",
                            "BUTTON_CANCEL",
                            "BUTTON_BATTLE",
                            "TEXT_EXPANSION",
                            "TEXT_EXPANSION_ERROR",
                            "EXPANSION_SUCCESS_DESC",
                            "TEXT_COMMAND",
                            "TEXT_ATTACK",
                            "TEXT_DEFENCE",
                            "TEXT_GAIN_ITEM",
                            "TEXT_NOT_EXIST",
                            "TEXT_RACE_CRUSADE",
                            "TEXT_RACE_ARAB",
                            "TEXT_RACE_CHINA",
                            "ENEMY_INFLUENCE",
                            "TEXT_REGION_INFO",
                            "TEXT_HERO_RECOMMEND_LEVEL",
                            "FEUDATORY_HOMEBASE",
                            "FEUDATORY_NOT_HERO",
                            "FEUDATORY_LUMBER_INCREASE",
                            "FEUDATORY_STONE_INCREASE",
                            "FEUDATORY_IRON_INCREASE",
                            "TEXT_DISPATCH_INFO",
                            "TEXT_DISPATCH_REMAIN_TIME",
                            "BUTTON_REGION_MOVE",
                            "BUTTON_REGION_FEATURE",
                            "BUTTON_TOWN_BUFF",
                            "TEXT_REMAIN_TIME"})
        expectText("UI", key);
    expectText("BUTTON", "DISPATCH");
    expectText("DESC", "EXP_OBJ");
}

TEST_F(MapTextsTest, RegionNamesNpcsAndTheFirstHelpsOfEachRace) {
    // Region ids run from 0 to 16.
    for (int region = 0; region < 17; ++region) expectText("BASEWAR", region);
    for (int npc : {1, 2, 3, 4, 5, 6, 103, 203, 303}) expectText("NPC", npc);
    // Three helps for each of three races make nine rows. The keys come from the popup's own
    // function, so the test follows a change in how they are built.
    for (int race = 0; race < 3; ++race)
        for (int count = 0; count < 3; ++count)
            expectText("EXPASION_HELP", ui::popup::ExpansionHelp::helpKey(race, count));
}

}  // namespace
