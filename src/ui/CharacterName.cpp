/*
 * Stops at the first forbidden word found; empty words must be skipped, because find matches an
 * empty string in every name.
 */
#include "ui/CharacterName.hpp"

#include "cls/utils/JsonRead.hpp"

namespace ui {

bool containsForbiddenWord(const std::string& name, const platform::Rows& forbiddenWords) {
    for (const auto& row : forbiddenWords) {
        const std::string word = cls::utils::jsonText(row, "txt");
        if (!word.empty() && name.find(word) != std::string::npos) return true;
    }
    return false;
}

}  // namespace ui
