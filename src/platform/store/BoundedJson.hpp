#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

/// How deep arrays and objects may nest in JSON that came from outside (stored files, server replies). No
/// record of the game comes near it; a deeper text is damage, and walking it would run out of stack.
constexpr std::size_t kMaxJsonDepth = 128;

/// True when arrays and objects in `text` nest deeper than `limit` (brackets inside strings do not count).
bool nestsDeeperThan(std::string_view text, std::size_t limit);

/// The parsed value, or a discarded value when the text does not parse or nests deeper than kMaxJsonDepth.
nlohmann::json parseBoundedJson(std::string_view text);

}  // namespace platform
