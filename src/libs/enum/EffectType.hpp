#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace libs::enum_ {

// The sound effects: effect number n is "res/audio/EFFECT/" + n in two digits + ".mp3", for n from 1 to 55.
namespace EffectType {

inline constexpr int EMPTYGROUND = 1;
inline constexpr int CONSTRUCT = 2;
inline constexpr int UPGRADE = 3;
inline constexpr int GETHERING = 4;
inline constexpr int QUARRY = 5;
inline constexpr int MINE = 6;
inline constexpr int TAX = 7;
inline constexpr int ARRANGE = 8;
inline constexpr int RESEARCH = 9;
inline constexpr int R_EUROPE = 10;
inline constexpr int R_ARAB = 11;
inline constexpr int R_CHINA = 12;
inline constexpr int S_SILK = 13;
inline constexpr int S_WHEEL = 14;
inline constexpr int S_IRON = 15;
inline constexpr int S_POWDER = 16;
inline constexpr int S_BOOK = 17;
inline constexpr int S_GLASS = 18;
inline constexpr int S_COAL = 19;
inline constexpr int S_DISTILLED = 20;
inline constexpr int S_FLAVOLRING = 21;
inline constexpr int S_SULFUR = 22;
inline constexpr int S_FUR = 49;
inline constexpr int S_CARPET = 50;
inline constexpr int W_ATTACK = 23;
inline constexpr int W_HEAL = 24;
inline constexpr int W_WALK = 25;
inline constexpr int W_HORSE = 26;
inline constexpr int W_BOW = 27;
inline constexpr int W_WIN = 28;
inline constexpr int W_LOSE = 29;
inline constexpr int C_TOUCH = 30;
inline constexpr int C_YES = 31;
inline constexpr int C_NO = 32;
inline constexpr int C_OPEN = 33;
inline constexpr int C_CLOSE = 34;
inline constexpr int C_ERROR = 35;
inline constexpr int I_HEAD = 36;
inline constexpr int I_BODY = 37;
inline constexpr int I_MAIN = 38;
inline constexpr int I_SUB = 39;
inline constexpr int I_ACCESARY = 40;
inline constexpr int I_USE = 41;
inline constexpr int I_SELL = 42;
inline constexpr int L_HERO = 43;
inline constexpr int L_CASTLE = 44;
inline constexpr int NEWS = 45;
inline constexpr int Q_NEW = 46;
inline constexpr int Q_CLEAR = 47;
inline constexpr int Q_END = 48;
inline constexpr int PATROL = 51;
inline constexpr int BUILDING_TOUCH = 52;
inline constexpr int SCROLLVIEW_SEL = 52;
inline constexpr int TROOP = 52;
inline constexpr int OPTION = 52;
inline constexpr int SCROLLVIEW = 53;
inline constexpr int COMMONBUTTON = 54;
inline constexpr int SCROLLVIEW_END = 55;

// The key under which the effect player keeps the publisher's jingle.
inline constexpr std::string_view DOVIK = "DOVIK";
inline constexpr std::string_view kDovikFile = "res/publisher/dovik.mp3";

inline constexpr int kFirstNumber = 1;
inline constexpr int kLastNumber = 55;

// Scroll events between two scroll sounds.
inline constexpr int SCROLLVIEW_END_DELAY = 7;

// The sound file of an effect number; nothing outside 1 to 55.
std::optional<std::string> soundFile(int number);

// The sound of a produced specialty item (100 to 111).
std::optional<int> specialtySound(int itemId);
// The sound of gathering resource 0 to 3 (lumber, stone, iron, gold).
std::optional<int> gatherSound(int resource);
// The sound of wearing an item in slot 0 to 5.
std::optional<int> equipSound(int slot);

}  // namespace EffectType

}  // namespace libs::enum_
