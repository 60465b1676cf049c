#pragma once

#include <functional>
#include <optional>

namespace libs::utils {
class MyLink;
}

namespace ui::popup::roster {

// The roster's six action buttons, shown or hidden.
struct ActionButtons {
    bool dismissal = false, participation = false, recruiting = false, arenaJoin = false, bwarJoin = false,
         appoint = false;
    bool operator==(const ActionButtons&) const = default;
};

// The action buttons of the origin the roster was entered from; none for an origin that sets none (the
// assign entry, an unset or unknown origin), which keeps the buttons shown before.
std::optional<ActionButtons> buttonsFor(std::optional<int> origin);

// Where the close of the hero screens (the roster, the equipment, the dispatch) goes for each origin.
enum class CloseTarget {
    Town,
    RegionEnemyCard,
    Region,
    Expansion,
    Arena,
    BWar,
    GatewayInfo,
    HardcoreCorps,
    Previous
};
CloseTarget closeTargetFor(std::optional<int> origin);

// The scene change of a close target; `previous` goes back to the scene the screen was entered from.
void goCloseTarget(libs::utils::MyLink& link, CloseTarget target, const std::function<void()>& previous);

// War orders are not needed for the origin's battle (the gateway challenge).
bool battleNeedsNoOrders(std::optional<int> origin);

// The carousel holds only the hero registered for the challenge (arena or race war).
bool challengeOrigin(std::optional<int> origin);

}  // namespace ui::popup::roster
