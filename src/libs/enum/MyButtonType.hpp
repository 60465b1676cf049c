#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace libs::enum_ {

// The skins of the standard buttons.
enum class MyButtonType : int {
    CLOSE = 1,
    GREEN = 2,
    RED = 3,
    GREEN_NORMAL = 4,
    RESET = 5,
    LEFT = 6,
    RIGHT = 7,
    BLUE_DECO = 8,
    AREA = 9,
    GREEN_SQUARE = 10,
    MINUS = 11,
    PLUS = 12,
    PLUS_GREEN = 13,
    TAB = 14,
    VIP = 15,
    FIRST = 16,
    CART = 17,
    DELETE = 18,
    GREEN_COMMON = 19,
    BLUE_CHARGE = 20,
    EXPANSION = 21,
    ARENA = 22,
    ENTER = 23,
    LEVELMAX = 24,
    SHIELD = 25,
    NEXT = 26,
    HELP = 27,
    ZEB = 28,
    ATTACK_TAB = 29,
    DEFENSE_TAB = 30,
    EVENT = 31,
    FRIEND = 32,
    FRIEND_BONUS = 33,
    CONVEYANCE = 34,
    COMPENSATION = 35,
    MAGICJAM = 36,
    STAMINA_PLUS = 37,
    JAM_PRESENT = 38,
    BLUE_VIP_CHARGE = 39,
    PLAY = 50,
    STOP = 51,
    SPEED1 = 52,
    SPEED2 = 53,
    PAUSE = 54,
    AREASEARCH = 60,
    COMBO = 61,
    CHECKBOX = 62,
    LOGOFF = 63,
    LIST = 64,
    LOGO_TALPO = 100,
    FRIEND_ADD = 101,
    FRIEND_DELETE = 102,
    SECEDE = 103,
    CARAVAN_EXPL = 110,
};

// The three images of a skin (at rest, pressed, disabled), all drawn at the skin's size.
struct ButtonSkin {
    MyButtonType kind;
    std::string_view off;
    std::string_view on;
    std::string_view disabled;
    int w;
    int h;

    std::string offImage() const;
    std::string onImage() const;
    std::string disabledImage() const;
};

inline constexpr std::string_view kButtonImageDir = "res/image/ui/button/";

// The skin of a kind; nothing for a kind outside the table.
std::optional<ButtonSkin> buttonSkin(MyButtonType kind);
std::span<const ButtonSkin> buttonSkins();

}  // namespace libs::enum_
