/*
 * Maps the place from which the roster was opened to its behaviour: the action buttons it offers,
 * the screen its closing leads to and two yes-or-no questions about battles. The functions keep no
 * state. closeTargetFor only names the destination, and goCloseTarget carries it out on the link,
 * so the choice can be made without navigating.
 */
#include "ui/popup/RosterOrigins.hpp"

#include "libs/utils/myLink.hpp"
#include "ui/var/SelectedHero.hpp"

namespace ui::popup::roster {

using namespace ui::var;

// A missing origin is treated as the value 0. Buttons not named in a case keep their defaults, and
// an unknown origin gives no set at all.
std::optional<ActionButtons> buttonsFor(std::optional<int> origin) {
    switch (origin.value_or(0)) {
        case ORIGIN_TOWN:
        case ORIGIN_REGION:
            return ActionButtons{.dismissal = true, .recruiting = true};
        case ORIGIN_REGION_ENEMY:
        case ORIGIN_EXPANSION:
        case ORIGIN_ARENA_CHALLENGE:
        case ORIGIN_BWAR_CHALLENGE:
        case ORIGIN_GATEWAY:
            return ActionButtons{.participation = true, .recruiting = true};
        case ORIGIN_ARENA_JOIN:
            return ActionButtons{.arenaJoin = true};
        case ORIGIN_BWAR_JOIN:
            return ActionButtons{.bwarJoin = true};
        case ORIGIN_HARDCORE_CORPS:
            return ActionButtons{.appoint = true};
        default:
            return std::nullopt;
    }
}

// Joining and challenging share a destination here, although buttonsFor gives them different
// buttons. An origin without a case of its own goes back to the previous screen.
CloseTarget closeTargetFor(std::optional<int> origin) {
    switch (origin.value_or(0)) {
        case ORIGIN_TOWN:
            return CloseTarget::Town;
        case ORIGIN_REGION_ENEMY:
            return CloseTarget::RegionEnemyCard;
        case ORIGIN_REGION:
            return CloseTarget::Region;
        case ORIGIN_EXPANSION:
            return CloseTarget::Expansion;
        case ORIGIN_ARENA_JOIN:
        case ORIGIN_ARENA_CHALLENGE:
            return CloseTarget::Arena;
        case ORIGIN_BWAR_JOIN:
        case ORIGIN_BWAR_CHALLENGE:
            return CloseTarget::BWar;
        case ORIGIN_GATEWAY:
            return CloseTarget::GatewayInfo;
        case ORIGIN_HARDCORE_CORPS:
            return CloseTarget::HardcoreCorps;
        default:
            return CloseTarget::Previous;
    }
}

void goCloseTarget(libs::utils::MyLink& link, CloseTarget target, const std::function<void()>& previous) {
    switch (target) {
        case CloseTarget::Town:
            link.goTownFade();
            break;
        case CloseTarget::RegionEnemyCard:
            // Two steps in this order: the region is entered first, then the enemy card is asked
            // for on top of that move.
            link.goRegionFade();
            link.goEnemyAlert();
            break;
        case CloseTarget::Region:
            link.goRegionFade();
            break;
        case CloseTarget::Expansion:
            link.goExpansion();
            break;
        case CloseTarget::Arena:
            link.goArena();
            break;
        case CloseTarget::BWar:
            link.goBWar();
            break;
        case CloseTarget::GatewayInfo:
            link.goGatewayInfo();
            break;
        case CloseTarget::HardcoreCorps:
            link.goHardcoreGatewayForm();
            break;
        case CloseTarget::Previous:
            // The callback may be empty, in which case closing leads nowhere.
            if (previous) previous();
            break;
    }
}

bool battleNeedsNoOrders(std::optional<int> origin) {
    // An empty optional equals no value, so a missing origin gives false here and is not read as 0
    // as in the switches above.
    return origin == ORIGIN_GATEWAY;
}

bool challengeOrigin(std::optional<int> origin) {
    // Covers only the two challenges; joining an arena or race war, or a missing origin, gives
    // false.
    return origin == ORIGIN_ARENA_CHALLENGE || origin == ORIGIN_BWAR_CHALLENGE;
}

}  // namespace ui::popup::roster
