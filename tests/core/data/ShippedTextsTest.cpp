// Every text key the tables of the vocabulary name has a row in the shipped data set.
#include <gtest/gtest.h>

#include "libs/enum/ButtonData.hpp"
#include "libs/enum/TabType.hpp"
#include "libs/utils/MyText.hpp"

namespace {

struct ShippedTextsTest : ::testing::Test {
    libs::model::StaticDatabase db{std::filesystem::path(STATIC_DB_PATH).parent_path()};
    libs::utils::MyText text{libs::model::TextModel(db, "static")};

    void expectText(const std::string& type, const nlohmann::json& id) {
        EXPECT_TRUE(text.getText(type, id)) << type << " " << id.dump();
    }
};

TEST_F(ShippedTextsTest, ButtonCaptionsAndTabCaptions) {
    using libs::enum_::ButtonData;
    for (int k = 0; k < ButtonData::kKeyCount; ++k) {
        const auto& def = ButtonData::def(static_cast<ButtonData::Key>(k));
        if (!def.captionKey.empty()) expectText("UI", std::string(def.captionKey));
    }
    for (const auto& tab : libs::enum_::tabDefs()) expectText("UI", libs::enum_::tabCaptionKey(tab.tab));
}

TEST_F(ShippedTextsTest, SlotsBuildingsAndGemTexts) {
    for (int id : {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 100, 101, 102}) expectText("HEROSLOT", id);
    for (int id :
         {1, 2, 11, 12, 13, 14, 15, 16, 17, 51, 52, 53, 71, 72, 73, 74, 75, 101, 102, 201, 202, 203, 221})
        expectText("BLDG", id);
    for (const char* id : {"MAGICGEM_ARRANGE", "MAGICGEM_DONATE", "MAGICGEM_PATROL", "MAGICGEM_STAMINA",
                           "MAGICGEM_AREASEARCH", "MAGICGEM_VISITHERO", "MAGICGEM_BASE", "TEXT_RACE_EUROPE",
                           "TEXT_RACE_ARAB", "TEXT_RACE_CHINA", "BUTTON_REINCARNATION"})
        expectText("UI", id);
    expectText("ERROR", -9999);
}

}  // namespace
