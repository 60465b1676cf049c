#pragma once

namespace ui::popup {

// Where the battle screen goes when the player confirms the result.
enum class BattleLeave { Expansion, GatewayList, HardcoreGatewayList, Town, Arena, BWar, Region, World };

// By the kind of battle (`BattleInfo.type`, 0 when unset) and its result; region and unset battles go back
// to the map they were started on (`currentMap`: 1 town, 2 region, 3 world).
BattleLeave battleLeaveRoute(int battleType, int result, int currentMap);

}  // namespace ui::popup
