/*
 * Picks the target and message out of a typed whisper, and the bracketed name out of a shown one,
 * by stateless text search.
 */
#include "ui/popup/ChatWhisper.hpp"

namespace ui::popup {

namespace {

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::optional<Whisper> whisper(std::string_view text) {
    // Starts at 1 because a blank needs a character before it. In "!! bob hi" the first blank
    // follows "!" and is skipped; the second gives "bob" and "hi".
    for (std::size_t blank = 1; blank < text.size(); ++blank) {
        if (text[blank] != ' ' || !isNameCharacter(text[blank - 1])) continue;
        std::size_t start = blank - 1;
        while (start > 0 && isNameCharacter(text[start - 1])) --start;
        return Whisper{std::string(text.substr(start, blank - start)), std::string(text.substr(blank + 1))};
    }
    return std::nullopt;
}

std::string whisper2(std::string_view text) {
    const std::size_t open = text.find('[');
    const std::size_t close = text.rfind(']');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return std::string(text);
    return std::string(text.substr(open + 1, close - open - 1));
}

}  // namespace ui::popup
