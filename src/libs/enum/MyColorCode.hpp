#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace libs::enum_ {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The named text and fill colours.
namespace MyColorCode {

struct NamedColor {
    std::string_view name;
    Rgb rgb;
};

inline constexpr Rgb kBrown{123, 46, 0};

inline constexpr std::array<NamedColor, 56> kColors{{
    {"BLACK", {0, 0, 0}},
    {"RED", {237, 28, 36}},
    {"ORANGE", {242, 101, 34}},
    {"YELLOW", {255, 255, 0}},
    {"GREEN", {141, 198, 63}},
    {"BROWN", kBrown},
    {"DARK_BROWN", {123, 46, 0}},
    {"BEIGE", {239, 225, 172}},
    {"GRAY", {183, 183, 183}},
    {"WHITE", {255, 255, 255}},
    {"TROOP_AMT", {31, 160, 50}},
    {"default", {255, 245, 104}},
    {"title", {255, 245, 104}},
    {"titleSub", {255, 245, 104}},
    {"content", {95, 72, 58}},
    {"contentSub", {163, 98, 10}},
    {"DescName", {254, 245, 0}},
    {"Desc", kBrown},  // the very colour BROWN
    {"HeroName", {123, 46, 0}},
    {"HeroDesc1", {163, 98, 10}},
    {"HeroDesc2", {255, 242, 0}},
    {"MilitaryCount", {123, 46, 0}},
    {"HeroHireName", {88, 67, 50}},
    {"Basic", {245, 236, 189}},
    {"SlotSelect", {252, 205, 115}},
    {"QuestComplete", {249, 253, 137}},
    {"error", {255, 55, 55}},
    {"HeroHiredesc1", {146, 130, 107}},
    {"HeroHiredesc2", {255, 242, 0}},
    {"HeroHiredesc3", {242, 147, 28}},
    {"BuildingName", {95, 72, 58}},
    {"BuildingDesc1", {153, 134, 119}},
    {"BuildingDesc2", {213, 102, 49}},
    {"ArenaTitle", {123, 46, 0}},
    {"ArenaDesc1", {163, 98, 10}},
    {"ArenaDesc2", {153, 134, 119}},
    {"ItemGrade0", {161, 161, 161}},
    {"ItemGrade1", {255, 255, 255}},
    {"ItemGrade1_B", {0, 0, 0}},
    {"ItemGrade2", {155, 220, 67}},
    {"ItemGrade3", {109, 207, 246}},
    {"ItemGrade4", {189, 140, 191}},
    {"ItemGrade5", {244, 130, 74}},
    {"ItemGrade2nd0", {161, 161, 161}},
    {"ItemGrade2nd1", {0, 0, 0}},
    {"ItemGrade2nd2", {31, 160, 50}},
    {"ItemGrade2nd3", {109, 207, 246}},
    {"ItemGrade2nd4", {128, 0, 255}},
    {"ItemGrade2nd5", {242, 101, 34}},
    {"HeroClass0", {161, 161, 161}},
    {"HeroClass1", {0, 0, 0}},
    {"HeroClass2", {31, 160, 50}},
    {"HeroClass3", {109, 207, 246}},
    {"HeroClass4", {0, 0, 0}},
    {"HeroClass8", {128, 0, 128}},
    {"HeroClass9", {128, 0, 255}},
}};

constexpr std::optional<Rgb> find(std::string_view name) {
    for (const NamedColor& color : kColors) {
        if (color.name == name) return color.rgb;
    }
    return std::nullopt;
}

// A colour named in code; an unknown name does not compile.
consteval Rgb get(std::string_view name) {
    const std::optional<Rgb> color = find(name);
    if (!color) throw "unknown colour name";
    return *color;
}

// "ItemGrade" + grade: an item's name in the tooltip and the result panels.
std::optional<Rgb> itemGrade(int grade);
// "ItemGrade2nd" + grade: an item's name in the rows of the enchanting and composition screens.
std::optional<Rgb> itemGrade2nd(int grade);
// "HeroClass" + (classId - 10): a hero's name by its class.
std::optional<Rgb> heroClass(int classId);

}  // namespace MyColorCode

}  // namespace libs::enum_
