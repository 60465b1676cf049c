#pragma once

#include <functional>
#include <optional>

#include "ClientHooks.hpp"
#include "platform/log/Logger.hpp"

namespace libs::utils {
class MyLink;
}
namespace ui {
class MasterData;
}

namespace ui::control {

// The music of the map changes.
struct MapMusic {
    std::function<void()> init;
    std::function<void()> playTown;
    std::function<void()> playField;
};

// The choices the menu passes to the screens it opens: the hero screens' origin (`popupList` of
// `selectedMilPopup`, the shared selection record itself) and whether the hardcore gateway opens on its
// ranking
// (`goRank` of `selectedGateway`).
struct CommUISelections {
    static constexpr int kOriginTown = 1, kOriginAssign = 3, kOriginRegion = 4, kOriginHardcoreCorps = 11;
    std::optional<int>& heroPopupOrigin;
    bool gatewayGoRank = false;
};

// `menu.onClick`: turns a menu or HUD button id (`ButtonData`) into its action, mostly a screen of the
// navigation table; the map buttons also change the music and the current map. An id without an action, or
// whose screen is not built yet, shows the in-preparation notice.
class MenuDispatch {
  public:
    struct Context {
        libs::utils::MyLink& myLink;
        int& currentMap;
        const ui::MasterData& masterData;
        const ClientHooks& hooks;  // the error box, the region reset, the world's expansion offer
        MapMusic music;
        CommUISelections& selections;
        // Shows the context menu's main set.
        std::function<void()> showMainMenu;
    };

    static constexpr int kNoExpansion = 255;

    explicit MenuDispatch(Context context) : c_(std::move(context)) {}

    void dispatch(int id) const;

  private:
    // False when the id is not theirs or its screen is not built yet.
    bool mapAction(int id) const;
    bool plainSceneChange(int id) const;

    Context c_;
    platform::Logger log_{"Main"};
};

}  // namespace ui::control
