/*
 * Builds the name and class lines from a hero record and holds a coloured line, which is taken out
 * and made anew on each `show`.
 */
#include "ui/popup/HeroLines.hpp"

#include "cls/utils/JsonRead.hpp"
#include "libs/enum/MyColorCode.hpp"

namespace ui::popup {

using cls::utils::jsonInt;

std::string heroNameLine(const libs::utils::MyText& text, const nlohmann::json& hero,
                         const nlohmann::json& user) {
    // The two defaults differ on purpose: with both ids absent, -1 against -2 is no match, so no
    // hero is marked.
    const bool defence = jsonInt(hero, "Id", -1) == jsonInt(user, "DefHeroId", -2);
    return cls::utils::jsonText(hero, "Name") +
           (defence ? " (" + text.getName("UI", "TEXT_DEFHERO") + ")" : " ");
}

std::vector<cls::utils::ColoredPart> heroClassLine(const libs::utils::MyText& text,
                                                   const nlohmann::json& hero, cls::utils::Rgb levelColor) {
    const int64_t classId = jsonInt(hero, "ClassId");
    return {
        {text.getName("HEROCLS", classId), libs::enum_::MyColorCode::heroClass(static_cast<int>(classId))},
        {" Lv." + std::to_string(jsonInt(hero, "Lv")) + " (" + std::to_string(jsonInt(hero, "Exp")) + "/" +
             std::to_string(jsonInt(hero, "ExpMax")) + ")",
         levelColor}};
}

void PartsLine::show(platform::Group& parent, const std::vector<cls::utils::ColoredPart>& parts) {
    // The old group leaves its parent first, otherwise both lines would be drawn over each other
    // at the same place.
    clear();
    group_ = labels_.newEx(parts, x_, y_, size_, cls::utils::Align::Left);
    parent.insert(group_);
}

void PartsLine::clear() {
    // Without a shown line this does nothing, so it may be called repeatedly.
    if (group_) group_->removeSelf();
    group_.reset();
}

}  // namespace ui::popup
