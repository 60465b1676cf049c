#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui::popup {

struct Whisper {
    std::string target;
    std::string message;
};

// The whisper typed as "target message": the target is the run of ASCII letters and digits that ends at the
// first blank with such a character before it, the message everything after that blank. None without such a
// blank.
std::optional<Whisper> whisper(std::string_view text);
// The name inside the first "[" and the last "]" after it, else the whole text.
std::string whisper2(std::string_view text);

}  // namespace ui::popup
