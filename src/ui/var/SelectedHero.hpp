#pragma once

#include <algorithm>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

namespace ui::var {

// From where the hero screens were entered (`popupList` of `selectedMilPopup`): it decides the roster's
// action buttons, the battle it starts and where closing it returns to. An opener sets it just before it
// opens the roster and it keeps its value until the next opener.
enum HeroPopupOrigin : int {
    ORIGIN_TOWN = 1,
    ORIGIN_REGION_ENEMY = 2,
    ORIGIN_ASSIGN = 3,
    ORIGIN_REGION = 4,
    ORIGIN_EXPANSION = 5,
    ORIGIN_ARENA_JOIN = 6,
    ORIGIN_ARENA_CHALLENGE = 7,
    ORIGIN_BWAR_JOIN = 8,
    ORIGIN_BWAR_CHALLENGE = 9,
    ORIGIN_GATEWAY = 10,
    ORIGIN_HARDCORE_CORPS = 11,
};

struct SelectedMilPopup {
    std::optional<int> popupList;  // a HeroPopupOrigin; none before the first opener
};

// The hero carried from one hero screen to the next and whether the formation shown for it has been sent.
struct SelectedHero {
    // 1-based place of the selected hero in the list the current hero screen shows (the carousel's order);
    // the next carousel clamps a stale value.
    std::optional<int> ListNumber;
    // The roster's carousel list, stored before it opens the recruiting overlay.
    nlohmann::json Heroes = nlohmann::json::array();
    // True while the shown formation has been sent with "Form" and has not changed since.
    bool bApplyTroops = false;
    // Installed by the roster: sends the shown formation unless `bApplyTroops`, then runs the continuation.
    std::function<void(std::function<void()> continuation)> ApplyTroops;

    // The hero at `ListNumber` in `Heroes` (clamped like the carousel), or null for an empty list.
    const nlohmann::json* listedHero() const {
        if (!Heroes.is_array() || Heroes.empty()) return nullptr;
        const int last = static_cast<int>(Heroes.size());
        const int place = std::clamp(ListNumber.value_or(1), 1, last);
        return &Heroes[static_cast<std::size_t>(place - 1)];
    }
};

}  // namespace ui::var
