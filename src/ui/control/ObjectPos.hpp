#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ClientHooks.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Group.hpp"

namespace libs::service {
class BuildingListService;
}
namespace ui {
class MasterData;
}

namespace ui::control {

class Arrow;
class Menu;
class MenuButton;

// The HUD controls the registry aims at; empty handles while there is no HUD.
struct HudTargets {
    platform::Ref<MenuButton> quest, town, region, world;
    platform::Ref<Menu> menu;
};

// A control a screen registered under a name, with the offset it gave.
struct SpecialBtn {
    std::shared_ptr<platform::DisplayObject> target;
    platform::Point offset;
};

// Where things are on the screen, computed when asked from the live HUD, menu and town: HUD buttons, buttons
// of the current menu row, town buildings or the empty site a building can go on, and controls that
// screens register by name. Lives as long as the client.
class ObjectPos {
  public:
    struct Context {
        const ClientHooks& hooks;  // the town's sites and group, the current scene
        const ui::MasterData& masterData;
        const libs::service::BuildingListService& buildings;
        Arrow& arrow;
        double screenWidth;
    };

    // A building's point, and whether it is the empty site where it can be built.
    struct BuildingPoint {
        std::optional<platform::Point> point;
        bool emptySite = false;
    };

    explicit ObjectPos(Context context) : c_(context) {}

    void attach(HudTargets targets) { hud_ = std::move(targets); }

    // A HUD element or menu button by name; (0, 0) when it is absent or hidden.
    platform::Point getMenu(const std::string& name) const;
    // No type: the default point (570, 560).
    BuildingPoint getBuilding(std::optional<int> type) const;

    // Registers a control under a name in the current scene, replacing earlier registrations of the name; no
    // target only unregisters it.
    void setSpecialBtn(const std::string& id, const std::shared_ptr<platform::DisplayObject>& target,
                       std::optional<platform::Point> offset = std::nullopt);
    // The control registered under the name in the current scene, while it is on the display.
    std::optional<SpecialBtn> getSpecialBtn(const std::string& id) const;

    // Points a new pointer at the object in map-following mode on the town.
    void setOkBtn(const platform::DisplayObject& object, std::optional<bool> active = std::nullopt);
    platform::Point getOkBtn() const { return okBtnPos_; }

  private:
    struct Registration {
        std::string id;
        platform::Ref<platform::DisplayObject> target;
        platform::Point offset;
        std::string scene;
    };
    std::string currentScene() const;
    std::optional<platform::Point> menuButtonPoint(int buttonId, bool heroButton) const;
    BuildingPoint firstEmptySite(const std::vector<TownSiteArea>& sites) const;

    Context c_;
    HudTargets hud_;
    std::vector<Registration> specialBtns_;
    platform::Point okBtnPos_;
};

}  // namespace ui::control
