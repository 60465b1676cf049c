#pragma once

#include <cstdint>

class Client;

namespace ui {

// The plus-friend reward button of the messenger edition: a blinking button fixed on the screen (it neither
// pans nor zooms with the town and outlives it) shown while the reward has not been received. A tap takes
// it away, claims the reward ("GetReward" 1) and opens the messenger's plus-friend page. With `remove` the
// button goes. Nothing in the trade-show build or another store type.
void setTalpoPlus(Client& client, bool remove = false);

namespace TownPlusFriend {
inline constexpr const char* kName = "talpo_plusBtn";
inline constexpr const char* kImage = "res/image/ui/icon/talpo_plus.png";
inline constexpr double kX = 85, kY = 335, kWidth = 44, kHeight = 48;
inline constexpr int64_t kBlinkMs = 1000;
inline constexpr double kBlinkAlpha = 0.5;
}  // namespace TownPlusFriend

}  // namespace ui
