#include "libs/enum/ButtonData.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/enum/FakeTexts.hpp"

namespace libs::enum_ {
namespace {

struct DefCase {
    ButtonData::Key key;
    std::string_view name;
    int id;
    std::string_view img;
    std::optional<IconSize> size;
    std::string_view captionKey;
};

class ButtonDefTest : public ::testing::TestWithParam<DefCase> {};

TEST_P(ButtonDefTest, MatchesTheTableRow) {
    const DefCase& c = GetParam();
    const ButtonData::Def& def = ButtonData::def(c.key);
    EXPECT_EQ(def.name, c.name);
    EXPECT_EQ(def.id, c.id);
    EXPECT_EQ(def.img, c.img);
    EXPECT_EQ(def.size, c.size);
    EXPECT_EQ(def.captionKey, c.captionKey);
    EXPECT_EQ(ButtonData::findKey(c.name), c.key);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ButtonDefTest,
    ::testing::Values(
        DefCase{ButtonData::EXCHANGE, "EXCHANGE", 0, "exchange", {}, "BUTTONDATA_EXCHANGE"},
        DefCase{ButtonData::TAX, "TAX", 26, "tex", {}, "BUTTONDATA_TAX"},
        DefCase{ButtonData::ALCHEMY_ENCHANT,
                "ALCHEMY_ENCHANT",
                42,
                "alchemy_elixir",
                {},
                "BUTTONDATA_ALCHEMY_ENCHANT"},
        DefCase{ButtonData::ALCHEMY_ELIXIR,
                "ALCHEMY_ELIXIR",
                43,
                "alchemy_enchant",
                {},
                "BUTTONDATA_ALCHEMY_ELIXIR"},
        DefCase{ButtonData::REGION, "REGION", 62, "area", IconSize{110, 110}, "BUTTONDATA_REGION"},
        DefCase{ButtonData::NEWS, "NEWS", 67, "mail", IconSize{110, 110}, "BUTTONDATA_NEWS"},
        DefCase{ButtonData::CHAT, "CHAT", 65, "chat", IconSize{110, 110}, ""},
        DefCase{ButtonData::QUEST, "QUEST", 69, "quest", {}, "BUTTONDATA_QUEST"},
        DefCase{ButtonData::HEROAUDIENCE, "HEROAUDIENCE", 82, "reception", {}, "BUTTONDATA_NAMEDHERO"},
        DefCase{ButtonData::HEROBIRTH, "HEROBIRTH", 83, "revival", {}, "BUTTON_REINCARNATION"},
        DefCase{ButtonData::HERO_ITEM, "HERO_ITEM", 900, "hero", {}, "BUTTONDATA_HERO_ITEM"},
        DefCase{ButtonData::SPECIALTY_13, "SPECIALTY_13", 113, "specialty_13", {}, "BUTTONDATA_SPECIALTY_13"},
        DefCase{ButtonData::BWAR_BATTLE, "BWAR_BATTLE", 0, "hero", {}, "BUTTONDATA_BWAR_BATTLE"},
        DefCase{ButtonData::ZEB, "ZEB", 81, "zeb", {}, "BUTTONDATA_ZEB"}));

TEST(ButtonDataTable, NamesAreUniqueAndOnlyExchangeAndRaceWarBattleShareAnId) {
    std::set<std::string_view> names;
    std::map<int, std::vector<std::string_view>> byId;
    for (const ButtonData::Def& def : kButtonDefs) {
        EXPECT_TRUE(names.insert(def.name).second) << def.name;
        byId[def.id].push_back(def.name);
    }
    EXPECT_EQ(names.size(), 80u);
    for (const auto& [id, keys] : byId) {
        if (id == 0) {
            EXPECT_EQ(keys, (std::vector<std::string_view>{"EXCHANGE", "BWAR_BATTLE"}));
        } else {
            EXPECT_EQ(keys.size(), 1u) << "id " << id;
        }
    }
}

TEST(ButtonDataTable, SpecialtyIdsAreOneHundredPlusTheirNumber) {
    int specialties = 0;
    for (const ButtonData::Def& def : kButtonDefs) {
        const bool inProduceRange = def.id >= 100 && def.id <= 116;
        const bool isSpecialty = def.name.starts_with("SPECIALTY_");
        EXPECT_EQ(inProduceRange, isSpecialty) << def.name;
        if (!isSpecialty) continue;
        ++specialties;
        const std::string number = std::to_string(def.id - 100);
        EXPECT_EQ(def.name, "SPECIALTY_" + number);
        EXPECT_EQ(def.img, "specialty_" + number);
    }
    EXPECT_EQ(specialties, 13);
}

TEST(ButtonDataTable, ReligionButtonOfRaceRHasId59PlusR) {
    EXPECT_EQ(ButtonData::idOf(ButtonData::RELIGION_0), 59);
    EXPECT_EQ(ButtonData::idOf(ButtonData::RELIGION_1), 60);
    EXPECT_EQ(ButtonData::idOf(ButtonData::RELIGION_2), 61);
}

TEST(ButtonDataTable, OnlyTheMapAndMainMenuButtonsCarryASize) {
    std::set<std::string_view> sized;
    for (const ButtonData::Def& def : kButtonDefs) {
        if (def.size) {
            EXPECT_EQ(*def.size, (IconSize{110, 110})) << def.name;
            sized.insert(def.name);
        }
    }
    EXPECT_EQ(sized, (std::set<std::string_view>{"REGION", "WORLD", "TOWN", "CHAT", "HERO", "NEWS", "OPTION",
                                                 "SHOP"}));
}

TEST(ButtonDataTable, CaptionKeysFollowTheRuleButForTheThreeExceptions) {
    for (const ButtonData::Def& def : kButtonDefs) {
        if (def.key == ButtonData::CHAT || def.key == ButtonData::HEROAUDIENCE ||
            def.key == ButtonData::HEROBIRTH)
            continue;
        EXPECT_EQ(def.captionKey, "BUTTONDATA_" + std::string(def.name));
    }
}

TEST(ButtonDataTable, UnknownKeyIsNotFound) {
    EXPECT_FALSE(ButtonData::findKey("upgrade"));
    EXPECT_FALSE(ButtonData::findKey("SPECIALTY_2"));
}

TEST(ButtonData, ReadsEachCaptionOnceWhenBuilt) {
    enum_test::FakeTexts texts;
    texts.add("UI", "BUTTONDATA_UPGRADE", {"Upgrade", ""});
    texts.add("UI", "BUTTONDATA_NAMEDHERO", {"Audience", ""});
    texts.add("UI", "BUTTON_REINCARNATION", {"Rebirth", ""});
    texts.add("UI", "BUTTONDATA_CHAT", {"must not be read", ""});

    const ButtonData buttons(texts.source());

    EXPECT_EQ(buttons[ButtonData::UPGRADE].name, "Upgrade");
    EXPECT_EQ(buttons[ButtonData::HEROAUDIENCE].name, "Audience");
    EXPECT_EQ(buttons[ButtonData::HEROBIRTH].name, "Rebirth");
    EXPECT_EQ(buttons[ButtonData::CHAT].name, "");
    EXPECT_EQ(buttons[ButtonData::TRADE].name, " ");  // no text row
    EXPECT_EQ(texts.lookups().size(), 79u);
    EXPECT_TRUE(std::ranges::all_of(texts.lookups(), [](const auto& key) { return key.first == "UI"; }));
}

TEST(ButtonData, RecordsCarryIconPathAndDrawSize) {
    enum_test::FakeTexts texts;
    const ButtonData buttons(texts.source());

    const ButtonRecord& tax = buttons[ButtonData::TAX];
    EXPECT_EQ(tax.id, 26);
    EXPECT_EQ(tax.iconPath(), "res/image/ui/ingame/ingame_icon_tex_off.png");
    EXPECT_EQ(tax.drawSize(), (IconSize{120, 150}));
    EXPECT_EQ(buttons[ButtonData::WORLD].drawSize(), (IconSize{110, 110}));
}

}  // namespace
}  // namespace libs::enum_
