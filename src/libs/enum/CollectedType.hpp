#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace libs::enum_ {

// The 45 x 45 icon a floating gain number shows beside its amount.
struct CollectedIcon {
    std::string_view id;  // the icon's image path
    friend constexpr bool operator==(const CollectedIcon&, const CollectedIcon&) = default;
};

namespace CollectedType {

inline constexpr CollectedIcon Farmhouse{"res/image/ui/ingame/ingame_icon_gold.png"};
inline constexpr CollectedIcon Sawmill{"res/image/ui/ingame/ingame_icon_lumber.png"};
inline constexpr CollectedIcon Quarry{"res/image/ui/ingame/ingame_icon_stone.png"};
inline constexpr CollectedIcon Furnace{"res/image/ui/ingame/ingame_icon_ingot.png"};
inline constexpr CollectedIcon Stamina{"res/image/ui/ingame/ingame_icon_stamina.png"};
inline constexpr CollectedIcon Coin{"res/image/ui/ingame/ingame_icon_coin.png"};
inline constexpr CollectedIcon Patrol{"res/img/icon/item/20071.jpg"};
inline constexpr CollectedIcon Gather{"res/img/icon/item/20061.jpg"};
inline constexpr CollectedIcon War{"res/img/icon/item/20081.jpg"};

// The five fixed quest rewards in their order: gold, stone, iron, lumber, stamina.
inline constexpr std::array kQuestRewards{Farmhouse, Quarry, Furnace, Sawmill, Stamina};

// The icon of a warehouse-arrangement reward type 1 to 4 (gold, lumber, stone, iron).
std::optional<CollectedIcon> arrangeReward(int rewardType);
// The icon of gathering resource 0 to 3 (lumber, stone, iron, gold).
std::optional<CollectedIcon> gatherResource(int resource);

}  // namespace CollectedType

}  // namespace libs::enum_
