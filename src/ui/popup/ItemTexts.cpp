/*
 * Turns fields of a JSON item row into display lines, pairing fixed text keys with the row's
 * numbers. The two public effect lines differ only in how many numbered fields they pass to one
 * shared loop.
 */
#include "ui/popup/ItemTexts.hpp"

#include "cls/utils/JsonRead.hpp"

namespace ui::popup {

std::string ItemTexts::wearLevel(const nlohmann::json& row) const {
    return text_.getName("UI", "TEXT_WEAR_LEVER") + " : " + std::to_string(cls::utils::jsonInt(row, "lv"));
}

std::string ItemTexts::effects(const nlohmann::json& row) const {
    return effectsUpTo(row, 2);
}

std::string ItemTexts::allEffects(const nlohmann::json& row) const {
    return effectsUpTo(row, 3);
}

std::string ItemTexts::effectsUpTo(const nlohmann::json& row, int last) const {
    std::string joined;
    for (int i = 1; i <= last; ++i) {
        const int64_t effect = cls::utils::jsonInt(row, "effect" + std::to_string(i));
        // An effect number of 0 marks an unused place and adds no separator, so values 7, 0, 9
        // give two descriptions with a single ", " between them.
        if (effect == 0) continue;
        if (!joined.empty()) joined += ", ";
        joined += text_.getDesc("EFFECT", effect);
    }
    return joined;
}

std::string ItemTexts::elixirLevel(const nlohmann::json& elixirRow) const {
    return "Lv." + std::to_string(cls::utils::jsonInt(elixirRow, "enchantlv")) + " (" +
           text_.getDesc("EFFECT", cls::utils::jsonInt(elixirRow, "effect")) + ")";
}

}  // namespace ui::popup
