#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "libs/utils/MyText.hpp"

namespace ui::popup {

// The lines the item screens write about an item row and its elixir.
class ItemTexts {
  public:
    explicit ItemTexts(const libs::utils::MyText& text) : text_(text) {}

    // "TEXT_WEAR_LEVER", " : " and the row's `lv`.
    std::string wearLevel(const nlohmann::json& row) const;
    // The "EFFECT" descriptions of `effect1` and, when present, `effect2`, joined by ", ".
    std::string effects(const nlohmann::json& row) const;
    // The same over `effect1` to `effect3`.
    std::string allEffects(const nlohmann::json& row) const;
    // "Lv." with the elixir row's `enchantlv`, " (", its effect's description and ")".
    std::string elixirLevel(const nlohmann::json& elixirRow) const;

  private:
    std::string effectsUpTo(const nlohmann::json& row, int last) const;

    const libs::utils::MyText& text_;
};

}  // namespace ui::popup
