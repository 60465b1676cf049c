/*
 * Maps a finished battle to the place the player returns to; the result matters only for the two
 * challenge types, and the map only for types without a case of their own.
 */
#include "ui/popup/BattleLeave.hpp"

#include "libs/enum/BattleType.hpp"

namespace ui::popup {

BattleLeave battleLeaveRoute(int battleType, int result, int currentMap) {
    namespace BattleType = libs::enum_::BattleType;
    constexpr int kWon = 2;
    switch (battleType) {
        case BattleType::EXPATION:
            return BattleLeave::Expansion;
        case BattleType::CHALLENGE:
            return result == kWon ? BattleLeave::GatewayList : BattleLeave::Town;
        case BattleType::HARDCORECHALLENGE:
            return result == kWon ? BattleLeave::HardcoreGatewayList : BattleLeave::Town;
        case BattleType::ARENA:
            return BattleLeave::Arena;
        case BattleType::BWAR:
            return BattleLeave::BWar;
        default:
            break;
    }
    // Any map value other than 2 or 3 leads to the town, so 0 does too.
    switch (currentMap) {
        case 2:
            return BattleLeave::Region;
        case 3:
            return BattleLeave::World;
        default:
            return BattleLeave::Town;
    }
}

}  // namespace ui::popup
