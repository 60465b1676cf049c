/*
 * Holds the images and size of each standard button and finds them by kind. A caller gets a copy
 * of one skin from buttonSkin, or a view of the whole table from buttonSkins, and then asks the
 * skin for full image paths. The table stores bare file names, and the directory is added only
 * when a path is requested. Nothing here changes at run time, so no call has to come before
 * another.
 */
#include "libs/enum/MyButtonType.hpp"

#include <algorithm>
#include <array>

namespace libs::enum_ {

namespace {

// Builds a new string on each call, because the table keeps only the file name. The directory
// constant already ends in a slash, so none is added between the two parts.
std::string inButtonDir(std::string_view file) {
    return std::string(kButtonImageDir) + std::string(file);
}

// One row per kind: the images at rest, pressed and disabled, then width and height. The stated
// size must grow with each new row: too many rows do not compile, while too few leave zeroed rows
// at the end that buttonSkins would also hand out. Kinds may share images at different sizes:
// GREEN draws the common_btn files at 106 by 56 and GREEN_COMMON at 120 by 56. ZEB, EVENT and
// FRIEND name their resting image as the disabled one, so those two states look the same.
constexpr std::array<ButtonSkin, 54> kSkins{{
    {MyButtonType::CLOSE, "close_btn_off.png", "close_btn_on.png", "close_btn_disable.png", 80, 80},
    {MyButtonType::GREEN, "common_btn_off.png", "common_btn_on.png", "common_btn_disable.png", 106, 56},
    {MyButtonType::RED, "tab_btn_off.png", "tab_btn_on.png", "tab_btn_disable.png", 166, 52},
    {MyButtonType::GREEN_NORMAL, "pop_up_btn_off.png", "pop_up_btn_on.png", "pop_up_btn_disable.png", 166,
     56},
    {MyButtonType::RESET, "cooltime_reset_btn_off.png", "cooltime_reset_btn_on.png",
     "cooltime_reset_btn_disable.png", 60, 60},
    {MyButtonType::LEFT, "left_btn_off.png", "left_btn_on.png", "left_btn_disable.png", 40, 48},
    {MyButtonType::RIGHT, "right_btn_off.png", "right_btn_on.png", "right_btn_disable.png", 40, 48},
    {MyButtonType::BLUE_DECO, "login_btn_off.png", "login_btn_on.png", "login_btn_disable.png", 198, 92},
    {MyButtonType::AREA, "area_btn_off.png", "area_btn_on.png", "area_btn_disable.png", 300, 50},
    {MyButtonType::GREEN_SQUARE, "sell_btn_off.png", "sell_btn_on.png", "sell_btn_disable.png", 84, 84},
    {MyButtonType::MINUS, "minus_btn_off.png", "minus_btn_on.png", "minus_btn_disable.png", 66, 66},
    {MyButtonType::PLUS, "plus_btn_off.png", "plus_btn_on.png", "plus_btn_disable.png", 66, 66},
    {MyButtonType::PLUS_GREEN, "plus_btn_green_off.png", "plus_btn_green_on.png",
     "plus_btn_green_disable.png", 66, 66},
    {MyButtonType::TAB, "pop_tab_btn_off.png", "pop_tab_btn_on.png", "pop_tab_btn_disable.png", 140, 73},
    {MyButtonType::VIP, "vip_btn_off.png", "vip_btn_on.png", "vip_btn_disable.png", 212, 122},
    {MyButtonType::FIRST, "left_end_btn_off.png", "left_end_btn_on.png", "left_end_btn_disable.png", 40, 48},
    {MyButtonType::CART, "cart_btn_off.png", "cart_btn_on.png", "cart_btn_disable.png", 42, 42},
    {MyButtonType::DELETE, "delete_btn_off.png", "delete_btn_on.png", "delete_btn_disable.png", 42, 42},
    {MyButtonType::GREEN_COMMON, "common_btn_off.png", "common_btn_on.png", "common_btn_disable.png", 120,
     56},
    {MyButtonType::BLUE_CHARGE, "charge_btn_off.png", "charge_btn_on.png", "charge_btn_disable.png", 170, 90},
    {MyButtonType::EXPANSION, "expansion_btn_off.png", "expansion_btn_on.png", "expansion_btn_disable.png",
     142, 102},
    {MyButtonType::ARENA, "battle_btn_off.png", "battle_btn_on.png", "battle_btn_disable.png", 136, 56},
    {MyButtonType::ENTER, "enter_btn_off.png", "enter_btn_on.png", "enter_btn_disable.png", 66, 52},
    {MyButtonType::LEVELMAX, "point_btn_off.png", "point_btn_on.png", "point_btn_disable.png", 88, 88},
    {MyButtonType::SHIELD, "shield_btn_off.png", "shield_btn_on.png", "shield_btn_disable.png", 66, 66},
    {MyButtonType::NEXT, "next_btn_off.png", "next_btn_on.png", "next_btn_disable.png", 96, 46},
    {MyButtonType::HELP, "help_btn_off.png", "help_btn_on.png", "help_btn_disable.png", 80, 80},
    {MyButtonType::ZEB, "zeb_btn_off.png", "zeb_btn_on.png", "zeb_btn_off.png", 80, 80},
    {MyButtonType::ATTACK_TAB, "attack_tab_btn_off.png", "attack_tab_btn_on.png",
     "attack_tab_btn_disable.png", 200, 44},
    {MyButtonType::DEFENSE_TAB, "defense_tab_btn_off.png", "defense_tab_btn_on.png",
     "defense_tab_btn_disable.png", 200, 44},
    {MyButtonType::EVENT, "event_btn_off.png", "event_btn_on.png", "event_btn_off.png", 80, 80},
    {MyButtonType::FRIEND, "friend_btn_off.png", "friend_btn_on.png", "friend_btn_off.png", 80, 80},
    {MyButtonType::FRIEND_BONUS, "bonus_btn_off.png", "bonus_btn_on.png", "bonus_btn_disable.png", 66, 66},
    {MyButtonType::CONVEYANCE, "conveyance_market_btn_off.png", "conveyance_market_btn_on.png",
     "conveyance_market_btn_disable.png", 68, 68},
    {MyButtonType::COMPENSATION, "compensation_btn_off.png", "compensation_btn_on.png",
     "compensation_btn_disable.png", 166, 56},
    {MyButtonType::MAGICJAM, "magicjam_btn_off.png", "magicjam_btn_on.png", "magicjam_btn_disable.png", 152,
     48},
    {MyButtonType::STAMINA_PLUS, "stamina_plus_btn_off.png", "stamina_plus_btn_on.png",
     "stamina_plus_btn_disable.png", 30, 30},
    {MyButtonType::JAM_PRESENT, "jam_btn_off.png", "jam_btn_on.png", "jam_btn_disable.png", 66, 66},
    {MyButtonType::BLUE_VIP_CHARGE, "vip_charge_btn_off.png", "vip_charge_btn_on.png",
     "vip_charge_btn_disable.png", 134, 56},
    {MyButtonType::PLAY, "battle_play_btn_off.png", "battle_play_btn_on.png", "battle_play_btn_disable.png",
     90, 90},
    {MyButtonType::STOP, "battle_check_btn_off.png", "battle_check_btn_on.png",
     "battle_check_btn_disable.png", 90, 90},
    {MyButtonType::SPEED1, "battle_normal_btn_off.png", "battle_normal_btn_on.png",
     "battle_normal_btn_disable.png", 90, 90},
    {MyButtonType::SPEED2, "battle_speed_btn_off.png", "battle_speed_btn_on.png",
     "battle_speed_btn_disable.png", 90, 90},
    {MyButtonType::PAUSE, "battle_stop_btn_off.png", "battle_stop_btn_on.png", "battle_stop_btn_disable.png",
     90, 90},
    {MyButtonType::AREASEARCH, "area_search_btn_off.png", "area_search_btn_on.png",
     "area_search_btn_disable.png", 196, 76},
    {MyButtonType::COMBO, "combo_btn_off.png", "combo_btn_on.png", "combo_btn_disable.png", 50, 50},
    {MyButtonType::CHECKBOX, "check_btn_off.png", "check_btn_on.png", "check_btn_disable.png", 42, 42},
    {MyButtonType::LOGOFF, "logoff_btn_off.png", "logoff_btn_on.png", "logoff_btn_disable.png", 224, 58},
    {MyButtonType::LIST, "list_btn_off.png", "list_btn_on.png", "list_btn_disable.png", 340, 50},
    {MyButtonType::LOGO_TALPO, "game_logo_btn_off.png", "game_logo_btn_on.png", "game_logo_btn_disable.png",
     66, 66},
    {MyButtonType::FRIEND_ADD, "friend_add_btn_off.png", "friend_add_btn_on.png",
     "friend_add_btn_disable.png", 90, 50},
    {MyButtonType::FRIEND_DELETE, "friend_delete_btn_off.png", "friend_delete_btn_on.png",
     "friend_delete_btn_disable.png", 90, 50},
    {MyButtonType::SECEDE, "secede_btn_off.png", "secede_btn_on.png", "secede_btn_disable.png", 66, 66},
    {MyButtonType::CARAVAN_EXPL, "help_btn_off.png", "help_btn_on.png", "help_btn_disable.png", 42, 42},
}};

}  // namespace

// For CLOSE this gives "res/image/ui/button/close_btn_off.png".
std::string ButtonSkin::offImage() const {
    return inButtonDir(off);
}
std::string ButtonSkin::onImage() const {
    return inButtonDir(on);
}
// This can equal offImage, as it does for ZEB, so the path alone does not tell a disabled button
// from a resting one.
std::string ButtonSkin::disabledImage() const {
    return inButtonDir(disabled);
}

// The returned copy stays usable on its own, since its name views point at string literals that
// live as long as the program.
std::optional<ButtonSkin> buttonSkin(MyButtonType kind) {
    // Searches by the kind field, because kind values have gaps and do not match row positions:
    // PLAY is 50 but sits at index 39. If a kind had two rows, the first would win.
    const auto it = std::ranges::find(kSkins, kind, &ButtonSkin::kind);
    // Reached by a number cast to the enum that names no kind, such as 40.
    if (it == kSkins.end()) return std::nullopt;
    return *it;
}

std::span<const ButtonSkin> buttonSkins() {
    // The span refers to the static table, so it stays valid for the whole run and copies no rows.
    return kSkins;
}

}  // namespace libs::enum_
