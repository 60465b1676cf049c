/*
 * Picks the short text to paint on a button from the start of its image's file name, using a fixed
 * table.
 */
#include "ButtonSigns.hpp"

#include <array>

namespace artpainter {

ButtonSign buttonSign(const std::string& image) {
    struct Entry {
        const char* prefix;
        const char* text;
        bool atLeft = false;
    };
    // The first matching prefix wins, so a longer one must stand before its own beginning.
    // "ui/left_end.png" gives "|<" only because "left_end" precedes "left".
    static const std::array<Entry, 29> signs{{
        {"close", "X"},
        {"left_end", "|<"},
        {"right_end", ">|"},
        {"left", "<"},
        {"right", ">"},
        {"plus", "+"},
        {"minus", "-"},
        {"help", "?"},
        {"delete", "X"},
        {"cart", "$"},
        {"battle_play", ">"},
        {"battle_stop", "||"},
        {"battle_normal", "x1"},
        {"battle_speed", "x2"},
        {"battle_check", "Exit"},
        {"friend_add", "Add"},
        {"friend_delete", "Delete"},
        {"stamina_plus", "+"},
        {"event", "Event"},
        {"friend_btn", "Friends"},
        {"zeb", "Zeb"},
        {"check", "V"},
        {"shield", "Shield"},
        {"secede", "Leave"},
        {"cooltime_reset", "Reset"},
        {"combo", "v"},
        {"magicjam", "Gems", true},
        {"jam", "Gift"},
        {"enter", "Send"},
    }};
    // Only the part after the last slash is compared, so folder names cannot match; a name without
    // a slash is used whole.
    const std::size_t slash = image.rfind('/');
    const std::string name = slash == std::string::npos ? image : image.substr(slash + 1);
    for (const Entry& sign : signs)
        if (name.rfind(sign.prefix, 0) == 0) return {sign.text, sign.atLeft};
    return {};
}

}  // namespace artpainter
