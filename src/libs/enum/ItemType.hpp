#pragma once

#include <string>

#include "libs/enum/TextSource.hpp"

namespace libs::enum_ {

// The kinds of items (an item's type).
namespace ItemType {

inline constexpr int EquipHead = 0;
inline constexpr int EquipBody = 1;
inline constexpr int EquipMainHand = 2;
inline constexpr int EquipSubHand = 3;
inline constexpr int EquipAccessory = 4;
inline constexpr int EquipBelonging = 5;
inline constexpr int Expendable = 10;
inline constexpr int ExpendableSkillReset = 11;
inline constexpr int ExpandableIdentify = 12;
inline constexpr int ExpandableTreasure = 13;
inline constexpr int Stuff = 100;
inline constexpr int Recipe = 101;
inline constexpr int Elixir = 102;

// Equipment of slots 0 to 5.
constexpr bool isEquip(int kind) {
    return kind >= EquipHead && kind <= EquipBelonging;
}
// Consumables other than the skill reset.
constexpr bool isExpendable(int kind) {
    return kind == Expendable || kind == ExpandableIdentify || kind == ExpandableTreasure;
}
// The name of the "HEROSLOT" text of the kind.
std::string getTypeName(int kind, const TextSource& texts);

}  // namespace ItemType

}  // namespace libs::enum_
