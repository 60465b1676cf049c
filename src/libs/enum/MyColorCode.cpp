/*
 * Builds a colour name from a prefix and a number, then looks it up in the colour table.
 */
#include "libs/enum/MyColorCode.hpp"

#include <string>

namespace libs::enum_::MyColorCode {

namespace {

std::optional<Rgb> numbered(std::string_view prefix, int n) {
    return find(std::string(prefix) + std::to_string(n));
}

}  // namespace

std::optional<Rgb> itemGrade(int grade) {
    return numbered("ItemGrade", grade);
}

std::optional<Rgb> itemGrade2nd(int grade) {
    return numbered("ItemGrade2nd", grade);
}

std::optional<Rgb> heroClass(int classId) {
    // Class 12 reads "HeroClass2"; classes 15 to 17 have no entry and give nothing.
    return numbered("HeroClass", classId - 10);
}

}  // namespace libs::enum_::MyColorCode
